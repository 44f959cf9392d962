-- Patients, admissions and out-patient registrations.

CREATE TABLE IF NOT EXISTS Patient_Data..tbMaster (
  HospNum VARCHAR(20) PRIMARY KEY,
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  BirthDate TIMESTAMP,
  Sex VARCHAR(1),
  CivilStatus VARCHAR(5),
  HouseStreet VARCHAR(100),
  Barangay VARCHAR(50),
  ZipCode VARCHAR(10),
  Town VARCHAR(50),
  Province VARCHAR(50),
  TelNum VARCHAR(30),
  SeniorCitizen SMALLINT,
  Occupation VARCHAR(50)
);
CREATE INDEX IF NOT EXISTS ix_master_lastname ON Patient_Data..tbMaster (LastName, FirstName);
CREATE INDEX IF NOT EXISTS ix_master_firstname ON Patient_Data..tbMaster (FirstName);
-- Name searches that ignore case (a first name alone narrows too little to be worth one);
-- the hospital number makes the index answer them without reading the rows.
CREATE INDEX IF NOT EXISTS ix_master_caseless_name ON Patient_Data..tbMaster (UPPER(LastName), UPPER(FirstName), HospNum);

-- In-patient admissions.
CREATE TABLE IF NOT EXISTS Patient_Data..tbPatient (
  IDNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  AdmDate TIMESTAMP,
  RoomID VARCHAR(20),
  AccountNum VARCHAR(20),
  AttendingDr1 VARCHAR(20),
  BillingDate TIMESTAMP,
  DcrDate TIMESTAMP,
  Weight VARCHAR(20),
  Height VARCHAR(20),
  LateCharges SMALLINT,
  InvoiceNumber VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_patient_hospnum ON Patient_Data..tbPatient (HospNum);

CREATE TABLE IF NOT EXISTS Patient_Data..tbPatient2 (
  Idnum VARCHAR(20) PRIMARY KEY,
  OkeyHS VARCHAR(5),
  AdmissionTypeID VARCHAR(5),
  Askcashbasis SMALLINT,
  OkeyPH SMALLINT
);

-- Out-patient registrations (registration numbers end in "B").
CREATE TABLE IF NOT EXISTS Patient_Data..tbOutPatient (
  IDNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  AdmDate TIMESTAMP,
  AccountNum VARCHAR(20),
  DoctorID VARCHAR(20),
  ERNum VARCHAR(20),
  Ravendi SMALLINT,
  BillingDate TIMESTAMP,
  DcrDate TIMESTAMP,
  LateCharges SMALLINT,
  InvoiceNumber VARCHAR(20),
  OPDStatus VARCHAR(2)
);
CREATE INDEX IF NOT EXISTS ix_outpatient_hospnum ON Patient_Data..tbOutPatient (HospNum);

-- Walk-in (cash) patients, keyed by their hospital number.
CREATE TABLE IF NOT EXISTS Patient_Data..tbCashPatient (
  HospNum VARCHAR(20) PRIMARY KEY,
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  BirthDate TIMESTAMP,
  Sex VARCHAR(1),
  CivilStatus VARCHAR(5),
  Address VARCHAR(200),
  RegDate TIMESTAMP,
  HouseStreet VARCHAR(100),
  Barangay VARCHAR(50),
  ZipCode VARCHAR(10),
  Age VARCHAR(10)
);
CREATE INDEX IF NOT EXISTS ix_cashpatient_name ON Patient_Data..tbCashPatient (LastName, FirstName);
CREATE INDEX IF NOT EXISTS ix_cashpatient_firstname ON Patient_Data..tbCashPatient (FirstName);
CREATE INDEX IF NOT EXISTS ix_cashpatient_caseless_name ON Patient_Data..tbCashPatient (UPPER(LastName), UPPER(FirstName), HospNum);

-- The walk-in counter: its one row holds the last walk-in hospital number given
-- (a prefix letter and digits) and its digits.
CREATE TABLE IF NOT EXISTS Patient_Data..tbLastWalkInNum (
  lastopd VARCHAR(20),
  transnum VARCHAR(20)
);

-- Precautions to be taken for a patient, per admission and per out-patient registration.
CREATE TABLE IF NOT EXISTS Patient_Data..tbPatientHistory (
  IDNum VARCHAR(20) PRIMARY KEY,
  Precautions TEXT,
  AdmDiagnosis VARCHAR(200)
);

CREATE TABLE IF NOT EXISTS Patient_Data..tbOutPatientHistory (
  IDNum VARCHAR(20) PRIMARY KEY,
  Precautions TEXT
);

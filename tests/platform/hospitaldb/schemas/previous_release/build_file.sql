-- The hospital's master files.

CREATE TABLE IF NOT EXISTS Build_File..tbCoHsExam (
  HsExamID VARCHAR(20) PRIMARY KEY,
  HsExam VARCHAR(100),
  FormType VARCHAR(5),
  RevenueID VARCHAR(5),
  Outpatient NUMERIC(15,2),
  RateA NUMERIC(15,2),
  RateB NUMERIC(15,2),
  RateC NUMERIC(15,2),
  RateD NUMERIC(15,2),
  RateE NUMERIC(15,2),
  RateF NUMERIC(15,2),
  RateG NUMERIC(15,2),
  RateH NUMERIC(15,2),
  RateI NUMERIC(15,2),
  RateJ NUMERIC(15,2),
  RateK NUMERIC(15,2),
  RateL NUMERIC(15,2),
  RateM NUMERIC(15,2),
  RateN NUMERIC(15,2),
  RateO NUMERIC(15,2),
  ProfFeeA NUMERIC(15,2),
  ProfFeeB NUMERIC(15,2),
  ProfFeeC NUMERIC(15,2),
  ProfFeeD NUMERIC(15,2),
  ProfFeeE NUMERIC(15,2),
  FixRate VARCHAR(1),
  Unrestricted VARCHAR(1),
  Active VARCHAR(1),
  isPackage SMALLINT,
  SectionID VARCHAR(5),
  ICURate NUMERIC(15,2),
  HMOICURate NUMERIC(15,2),
  rateSD NUMERIC(15,2),
  IsSpecial SMALLINT,
  HMORateA NUMERIC(15,2),
  HMORateB NUMERIC(15,2),
  HMORateC NUMERIC(15,2),
  HMORateD NUMERIC(15,2),
  HMORateE NUMERIC(15,2),
  HMORateF NUMERIC(15,2),
  HMORateG NUMERIC(15,2),
  HMORateH NUMERIC(15,2),
  HMORateI NUMERIC(15,2),
  HMORateJ NUMERIC(15,2),
  HMORateK NUMERIC(15,2),
  HMORateL NUMERIC(15,2),
  HMORateM NUMERIC(15,2),
  HMORateN NUMERIC(15,2),
  HMORateO NUMERIC(15,2)
);
CREATE INDEX IF NOT EXISTS ix_hsexam_name ON Build_File..tbCoHsExam (HsExam);

CREATE TABLE IF NOT EXISTS Build_File..tbCoDoctor (
  DoctorID VARCHAR(20) PRIMARY KEY,
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  Title VARCHAR(30),
  Specialty VARCHAR(50),
  DepartmentID VARCHAR(5)
);
CREATE INDEX IF NOT EXISTS ix_doctor_name ON Build_File..tbCoDoctor (LastName, FirstName);

CREATE TABLE IF NOT EXISTS Build_File..tbCoRoom (
  RoomID VARCHAR(20) PRIMARY KEY,
  RoomClassID VARCHAR(5),
  StationID VARCHAR(10),
  Description VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoCompany (
  AccountNum VARCHAR(20) PRIMARY KEY,
  Company VARCHAR(100),
  Class VARCHAR(2),
  InterNational VARCHAR(1)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoOtherRevenue (
  OtherRevenueID VARCHAR(20),
  OtherSectionID VARCHAR(5),
  OtherRevenue VARCHAR(100),
  RateA NUMERIC(15,2),
  RateB NUMERIC(15,2),
  RateC NUMERIC(15,2),
  RateD NUMERIC(15,2),
  RateE NUMERIC(15,2),
  RateF NUMERIC(15,2),
  RateG NUMERIC(15,2),
  RateH NUMERIC(15,2),
  RateI NUMERIC(15,2),
  RateJ NUMERIC(15,2),
  RateK NUMERIC(15,2),
  Unrestricted VARCHAR(1),
  PRIMARY KEY (OtherRevenueID, OtherSectionID)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoRevenueCode (
  RevenueID VARCHAR(5) PRIMARY KEY,
  Description VARCHAR(50),
  LocationID VARCHAR(20),
  HsActive VARCHAR(1),
  StockCardRevenueID VARCHAR(5),
  WithItems VARCHAR(1),
  SearchInventory SMALLINT,
  InvCode VARCHAR(20)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoAddress (
  ZipCode VARCHAR(10) PRIMARY KEY,
  Town VARCHAR(50),
  Province VARCHAR(50)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoCivilStatus (
  CivilStatusID VARCHAR(5) PRIMARY KEY,
  CivilStatus VARCHAR(30)
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoDosage (
  DosageID VARCHAR(10) PRIMARY KEY,
  Dosage VARCHAR(50),
  Frequency NUMERIC(12,2)
);

-- Coded interpretations of the heart station: ready-made interpretation texts.
CREATE TABLE IF NOT EXISTS Build_File..tbcoHSNormalValues (
  Code VARCHAR(20) PRIMARY KEY,
  Description VARCHAR(100),
  Interpretation TEXT
);

CREATE TABLE IF NOT EXISTS Build_File..tbCoHoliday (
  HolidayDate TIMESTAMP PRIMARY KEY,
  HolidayName VARCHAR(50),
  HolidayGreeting VARCHAR(200)
);

-- Technicians and technologists of the department.
CREATE TABLE IF NOT EXISTS Build_File..tbCoTechnician (
  TechnicianID VARCHAR(20) PRIMARY KEY,
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  DepartmentID VARCHAR(5)
);

-- Log of user-maintenance actions.
CREATE TABLE IF NOT EXISTS Build_File..tbBuildLogUserUpdate (
  LogDate TIMESTAMP,
  EmployeeID VARCHAR(20),
  Area VARCHAR(50),
  Remarks VARCHAR(200)
);

-- Sections of the revenue departments.
CREATE TABLE IF NOT EXISTS Build_File..tbcoSection (
  SectionID VARCHAR(5),
  SectionName VARCHAR(50),
  RevenueID VARCHAR(5)
);

-- Echo protocols: per form code ("A" the default row, empty a row without code) the adult
-- (_A) and pediatric (_P) normal values of the M-mode measurements, and the default findings
-- texts of each age group.
CREATE TABLE IF NOT EXISTS Build_File..tbCoHsProtocol (
  FormCode VARCHAR(5),
  LVIDed_A VARCHAR(50),
  LVIDes_A VARCHAR(50),
  LVvolEd_A VARCHAR(50),
  LVvolEs_A VARCHAR(50),
  FS_A VARCHAR(50),
  EF_A VARCHAR(50),
  Cardiac_A VARCHAR(50),
  Output_A VARCHAR(50),
  AortaEd_A VARCHAR(50),
  LaEs_A VARCHAR(50),
  RVIDed_A VARCHAR(50),
  IVSTed_A VARCHAR(50),
  IVSTes_A VARCHAR(50),
  PLWTed_A VARCHAR(50),
  PLWTes_A VARCHAR(50),
  EPSS_A VARCHAR(50),
  LVIDed_P VARCHAR(50),
  LVIDes_P VARCHAR(50),
  LVvolEd_P VARCHAR(50),
  LVvolEs_P VARCHAR(50),
  FS_P VARCHAR(50),
  EF_P VARCHAR(50),
  Cardiac_P VARCHAR(50),
  Output_P VARCHAR(50),
  AortaEd_P VARCHAR(50),
  LaEs_P VARCHAR(50),
  RVIDed_P VARCHAR(50),
  IVSTed_P VARCHAR(50),
  IVSTes_P VARCHAR(50),
  PLWTed_P VARCHAR(50),
  PLWTes_P VARCHAR(50),
  EPSS_P VARCHAR(50),
  FindingsAdult TEXT,
  FindingsPedia TEXT
);
CREATE INDEX IF NOT EXISTS ix_cohsprotocol_formcode ON Build_File..tbCoHsProtocol (FormCode);
-- The 2-D echo result formats of each format group, listed by the echo format chooser.
CREATE TABLE IF NOT EXISTS Build_File..tbcoHsGroupFormTypes (
  GroupCode VARCHAR(5),
  FormType VARCHAR(5),
  Description VARCHAR(100),
  PRIMARY KEY (GroupCode, FormType)
);

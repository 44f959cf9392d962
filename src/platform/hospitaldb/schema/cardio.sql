-- The department's own database.

CREATE TABLE IF NOT EXISTS Cardio..tbHospitalInfo (
  Company VARCHAR(100),
  Address1 VARCHAR(200),
  Title VARCHAR(200),
  ClientName VARCHAR(20),
  IsHMO SMALLINT,
  IsAllowWalkinEntry SMALLINT,
  IsMarkup SMALLINT,
  BuildHrtForm SMALLINT,
  IsRavendi SMALLINT,
  IsBuildFormType SMALLINT,
  IsAllowValidate SMALLINT,
  IsAllowBonzi SMALLINT,
  IsAllowMarkup SMALLINT,
  IsAllowCashBasis SMALLINT,
  isAllowValidateSenior SMALLINT,
  IsHolidayRate SMALLINT,
  HolidayRate NUMERIC(9,2),
  AssessCompleteInfo SMALLINT,
  IsInterNationalRate SMALLINT,
  isAllowReaderFeeEntry SMALLINT,
  isAllowICURate SMALLINT,
  isAllowERRate SMALLINT,
  isAllowUnrestricted VARCHAR(5),
  isAllowfromNursePendingRate VARCHAR(10)
);

-- Numbers that several workstations draw at once: one row per counter, advanced atomically.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtCounters (
  CounterName VARCHAR(40) PRIMARY KEY,
  CounterValue BIGINT NOT NULL
);

-- Log-in trail: one row per log-in.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_UserLogin (
  logsequence BIGINT PRIMARY KEY,
  EmployeeID VARCHAR(20),
  LoginDate TIMESTAMP,
  Remarks TEXT,
  LogOutDate TIMESTAMP
);
CREATE INDEX IF NOT EXISTS ix_userlogin_employee ON Cardio..tbHrt_UserLogin (EmployeeID, LogOutDate);

-- Requests: one row per requested exam.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtMaster (
  RequestNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  Idnum VARCHAR(20),
  ItemID VARCHAR(20),
  Refnum VARCHAR(20),
  TransDate TIMESTAMP,
  DoctorID VARCHAR(20),
  FormType VARCHAR(5),
  PatientType VARCHAR(2),
  NurseRequestNum VARCHAR(20),
  RevenueID VARCHAR(5),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(18,2),
  UserID VARCHAR(20),
  requeststatus VARCHAR(2),
  reasoncancellation VARCHAR(200),
  AckStatus VARCHAR(2),
  AckBy VARCHAR(20),
  PFFlag VARCHAR(1),
  ReaderID VARCHAR(20),
  ReaderFee NUMERIC(18,2),
  OutsideDoctor VARCHAR(100),
  RoomID VARCHAR(20),
  Remarks VARCHAR(250)
);
CREATE INDEX IF NOT EXISTS ix_hrtmaster_hospnum ON Cardio..tbHrtMaster (HospNum);
CREATE INDEX IF NOT EXISTS ix_hrtmaster_idnum ON Cardio..tbHrtMaster (Idnum);
CREATE INDEX IF NOT EXISTS ix_hrtmaster_refnum ON Cardio..tbHrtMaster (Refnum);
CREATE INDEX IF NOT EXISTS ix_hrtmaster_status ON Cardio..tbHrtMaster (requeststatus, TransDate);
CREATE INDEX IF NOT EXISTS ix_hrtmaster_transdate ON Cardio..tbHrtMaster (TransDate);
-- The requests still open and not taken up: what the paid-for-result poll looks through.
CREATE INDEX IF NOT EXISTS ix_hrtmaster_open ON Cardio..tbHrtMaster (RevenueID) WHERE (requeststatus IS NULL OR requeststatus NOT IN ('W', 'R')) AND (AckStatus IS NULL OR AckStatus <> '1');

-- Result log: one row per request with a result.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtLogBook (
  RequestNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  ItemID VARCHAR(20),
  TransDate TIMESTAMP,
  ResultDate TIMESTAMP,
  PatientType VARCHAR(2),
  UserID VARCHAR(20),
  DoctorID VARCHAR(20),
  FormType VARCHAR(5),
  CardioId VARCHAR(20),
  CardioFellowID VARCHAR(20),
  DoctorTitle VARCHAR(50),
  Technologist VARCHAR(20),
  VerifiedBy VARCHAR(20),
  VerifiedDate TIMESTAMP,
  DatePerformed TIMESTAMP
);
CREATE INDEX IF NOT EXISTS ix_hrtlogbook_hospnum ON Cardio..tbHrtLogBook (HospNum);
CREATE INDEX IF NOT EXISTS ix_hrtlogbook_resultdate ON Cardio..tbHrtLogBook (ResultDate);

-- The exams that a package exam stands for.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtPackageExams (
  PackageID VARCHAR(20),
  HsExamID VARCHAR(20),
  PRIMARY KEY (PackageID, HsExamID)
);

-- Numbered results: the values of the numbered-results forms.
CREATE TABLE IF NOT EXISTS Cardio..tbhrtResults (
  Requestnum VARCHAR(20) PRIMARY KEY,
  Idnum VARCHAR(20),
  UserID VARCHAR(20),
  Height VARCHAR(20),
  Weight VARCHAR(20),
  FileNum VARCHAR(20),
  Remarks TEXT,
  Interpretation TEXT,
  Result1 TEXT,
  Result2 TEXT,
  Result3 TEXT,
  Result4 TEXT,
  Result5 TEXT,
  Result6 TEXT,
  Result7 TEXT,
  Result8 TEXT,
  Result9 TEXT,
  Result10 TEXT,
  Result11 TEXT,
  Result12 TEXT,
  Result13 TEXT,
  Result14 TEXT,
  Result15 TEXT,
  Result16 TEXT,
  Result17 TEXT,
  Result18 TEXT,
  Result19 TEXT,
  Result20 TEXT,
  Result21 TEXT,
  Result22 TEXT,
  Result23 TEXT,
  Result24 TEXT,
  Result25 TEXT,
  Result26 TEXT,
  Result27 TEXT,
  Result28 TEXT,
  Result29 TEXT,
  Result30 TEXT,
  Result31 TEXT,
  Result32 TEXT,
  Result33 TEXT,
  Result34 TEXT,
  Result35 TEXT,
  Result36 TEXT,
  Result37 TEXT,
  Result38 TEXT,
  Result39 TEXT,
  Result40 TEXT,
  Result41 TEXT,
  Result42 TEXT,
  Result43 TEXT,
  Result44 TEXT,
  Result45 TEXT,
  Result46 TEXT,
  Result47 TEXT,
  Result48 TEXT,
  Result49 TEXT,
  Result50 TEXT,
  Result51 TEXT,
  Result52 TEXT,
  Result53 TEXT,
  Result54 TEXT,
  Result55 TEXT,
  Result56 TEXT,
  Result57 TEXT,
  Result58 TEXT,
  Result59 TEXT,
  Result60 TEXT,
  Result61 TEXT,
  Result62 TEXT,
  Result63 TEXT,
  Result64 TEXT,
  Result65 TEXT,
  Result66 TEXT,
  Result67 TEXT,
  Result68 TEXT,
  Result69 TEXT,
  Result70 TEXT,
  Result71 TEXT,
  Result72 TEXT,
  Result73 TEXT,
  Result74 TEXT,
  Result75 TEXT,
  Result76 TEXT,
  Result77 TEXT,
  Result78 TEXT,
  Result79 TEXT,
  Result80 TEXT,
  Result81 TEXT,
  Result82 TEXT,
  Result83 TEXT,
  Result84 TEXT,
  Result85 TEXT,
  Result86 TEXT,
  Result87 TEXT,
  Result88 TEXT,
  Result89 TEXT,
  Result90 TEXT,
  Result91 TEXT,
  Result92 TEXT,
  Result93 TEXT,
  Result94 TEXT,
  Result95 TEXT,
  Result96 TEXT,
  Result97 TEXT,
  Result98 TEXT,
  Result99 TEXT,
  Result100 TEXT,
  Result101 TEXT,
  Result102 TEXT,
  Result103 TEXT,
  Result104 TEXT,
  Result105 TEXT,
  Result106 TEXT,
  Result107 TEXT,
  Result108 TEXT,
  Result109 TEXT,
  Result110 TEXT,
  Result111 TEXT,
  Result112 TEXT,
  Result113 TEXT,
  Result114 TEXT,
  Result115 TEXT,
  Result116 TEXT,
  Result117 TEXT,
  Result118 TEXT,
  Result119 TEXT,
  Result120 TEXT,
  Result121 TEXT,
  Result122 TEXT,
  Result123 TEXT,
  Result124 TEXT,
  Result125 TEXT,
  Result126 TEXT,
  Result127 TEXT,
  Result128 TEXT,
  Result129 TEXT,
  Result130 TEXT,
  Result131 TEXT,
  Result132 TEXT,
  Result133 TEXT,
  Result134 TEXT,
  Result135 TEXT,
  Result136 TEXT,
  Result137 TEXT,
  Result138 TEXT,
  Result139 TEXT,
  Result140 TEXT,
  Result141 TEXT,
  Result142 TEXT,
  Result143 TEXT,
  Result144 TEXT,
  Result145 TEXT,
  Result146 TEXT,
  Result147 TEXT,
  Result148 TEXT,
  Result149 TEXT,
  Result150 TEXT,
  Result151 TEXT,
  Result152 TEXT,
  Result153 TEXT,
  Result154 TEXT,
  Result155 TEXT,
  Result156 TEXT,
  Result157 TEXT,
  Result158 TEXT,
  Result159 TEXT,
  Result160 TEXT,
  Result161 TEXT,
  Result162 TEXT,
  Result163 TEXT,
  Result164 TEXT,
  Result165 TEXT,
  Result166 TEXT,
  Result167 TEXT,
  Result168 TEXT,
  Result169 TEXT,
  Result170 TEXT,
  Result171 TEXT,
  Result172 TEXT,
  Result173 TEXT,
  Result174 TEXT,
  Result175 TEXT,
  Result176 TEXT,
  Result177 TEXT,
  Result178 TEXT,
  Result179 TEXT,
  Result180 TEXT,
  Result181 TEXT,
  Result182 TEXT,
  Result183 TEXT,
  Result184 TEXT,
  Result185 TEXT,
  Result186 TEXT,
  Result187 TEXT,
  Result188 TEXT,
  Result189 TEXT,
  Result190 TEXT,
  Result191 TEXT,
  Result192 TEXT,
  Result193 TEXT,
  Result194 TEXT,
  Result195 TEXT,
  Result196 TEXT,
  Result197 TEXT,
  Result198 TEXT,
  Result199 TEXT,
  Result200 TEXT,
  resultdate TIMESTAMP
);

-- Items of a request other than exams (pharmacy and supplies).
CREATE TABLE IF NOT EXISTS Cardio..tbHrtRequestItems (
  RequestNum VARCHAR(20),
  RevenueID VARCHAR(5),
  TransDate TIMESTAMP,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  LocationID VARCHAR(20),
  ItemID VARCHAR(20),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(18,2),
  RoomID VARCHAR(20),
  RefNum VARCHAR(20),
  NurseRequestNum VARCHAR(20),
  DoctorID VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_hrtrequestitems_request ON Cardio..tbHrtRequestItems (RequestNum);

-- Clearance of an admission's account by the department.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtClearance (
  IdNum VARCHAR(20) PRIMARY KEY,
  RecordStatus SMALLINT,
  ClearedBy VARCHAR(20),
  ClearedDate TIMESTAMP,
  ClearRemarks TEXT
);

-- Rights: the catalogue, the saved rights text of each employee ("|1|2|14") and one row
-- per employee and right, rebuilt from the text before each test.
CREATE TABLE IF NOT EXISTS Cardio..tbHeartUserSettings (
  itemid INTEGER PRIMARY KEY,
  Description VARCHAR(100),
  Status VARCHAR(1)
);

CREATE TABLE IF NOT EXISTS Cardio..tbHeartUserRights (
  EmployeeID VARCHAR(20) PRIMARY KEY,
  EmployeeRights TEXT,
  UpdatedBy VARCHAR(20),
  UpdatedDate TIMESTAMP
);

CREATE TABLE IF NOT EXISTS Cardio..tbHeartDumpUserRights (
  employeeID VARCHAR(20),
  RightsID VARCHAR(5)
);
CREATE INDEX IF NOT EXISTS ix_dumpuserrights_employee ON Cardio..tbHeartDumpUserRights (employeeID, RightsID);

-- Surcharges of stat and holiday requests: MarkupID 1 stat, 2 holiday, 3 both; the
-- percentage as typed.
CREATE TABLE IF NOT EXISTS Cardio..tbhrtmarkup (
  MarkupID VARCHAR(5) PRIMARY KEY,
  Markup VARCHAR(20)
);

-- Named markups: Operation "*" adds a percentage, "+" an amount.
CREATE TABLE IF NOT EXISTS Cardio..tbcoMarkupsettings (
  MarkupID VARCHAR(10) PRIMARY KEY,
  Markup VARCHAR(20),
  Description VARCHAR(100),
  Status VARCHAR(1),
  Operation VARCHAR(1)
);

-- Prepaid package requests waiting for the department.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtPackageRequest (
  RequestNum VARCHAR(20) PRIMARY KEY,
  IdNum VARCHAR(20),
  HospNum VARCHAR(20),
  PackageID VARCHAR(20),
  RevenueID VARCHAR(5),
  RequestDate TIMESTAMP,
  RecordStatus VARCHAR(2)
);
CREATE INDEX IF NOT EXISTS ix_hrtpackagerequest_status ON Cardio..tbHrtPackageRequest (RevenueID, RecordStatus);

-- The default result form's exam row: one per request, the three rich texts as saved and
-- the findings verdict of the site variant.
CREATE TABLE IF NOT EXISTS Cardio..tbhrt_DefaultEntry (
  RequestNum VARCHAR(20) PRIMARY KEY,
  Interpretation TEXT,
  Remarks TEXT,
  Diagnosis TEXT,
  Findings VARCHAR(100)
);

-- The echo and EMG check result row: one per request, written only through sp_HrtEcho.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_ExamEcho (
  RequestNum VARCHAR(20) PRIMARY KEY,
  FileNum VARCHAR(50),
  TapeNum VARCHAR(50),
  ResultDate TIMESTAMP,
  Result TEXT,
  Recommendations TEXT,
  RequestDocID VARCHAR(20)
);

-- Technicians offered by the result forms' technician lists; nothing in the program writes it.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_Build_Technicians (
  TechnicianID VARCHAR(20) PRIMARY KEY,
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  LastName VARCHAR(50),
  Title VARCHAR(30)
);

-- Form choices recorded by the two-way choosers of one site: adult or pediatric echo,
-- upper- or lower-limb venous duplex.
CREATE TABLE IF NOT EXISTS Cardio..VOKT_formtype (
  Requestnum VARCHAR(20),
  IsPedia SMALLINT
);
CREATE INDEX IF NOT EXISTS ix_vokt_formtype ON Cardio..VOKT_formtype (Requestnum);

CREATE TABLE IF NOT EXISTS Cardio..VOKT_VenousDuplex_formtype (
  Requestnum VARCHAR(20),
  isVenous SMALLINT
);
CREATE INDEX IF NOT EXISTS ix_vokt_venous_formtype ON Cardio..VOKT_VenousDuplex_formtype (Requestnum);

-- The echo format (0 adult, 1 pediatric) chosen for a request.
CREATE TABLE IF NOT EXISTS Cardio..tbhrtEchoFormat (
  RequestNum VARCHAR(20) PRIMARY KEY,
  EchoFormat VARCHAR(2)
);

-- Charge-slip print buffer: the lines of a slip being printed, kept apart per workstation
-- and slip so that two workstations printing at once never see each other's lines.
CREATE TABLE IF NOT EXISTS Cardio..tbCardioChargeSlip (
  Workstation VARCHAR(100),
  ChargeSlipNo VARCHAR(20),
  LineNo INTEGER,
  Code VARCHAR(20),
  Examination VARCHAR(120),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(18,2)
);
CREATE INDEX IF NOT EXISTS ix_cardiochargeslip_slip ON Cardio..tbCardioChargeSlip (ChargeSlipNo, Workstation);

-- The items of each exam package, charged line by line when the package is.
CREATE TABLE IF NOT EXISTS Cardio..tbHrtPackageList (
  PackageID VARCHAR(20),
  LineNo INTEGER,
  RevenueId VARCHAR(5),
  itemid VARCHAR(20),
  itemdesc VARCHAR(120),
  Quantity VARCHAR(20),
  price VARCHAR(20),
  Amount VARCHAR(20),
  LocationID VARCHAR(20),
  invcode VARCHAR(5),
  PRIMARY KEY (PackageID, LineNo)
);

-- The ECG result row: one per request, written only through sp_HrtExamECG. Interpretation
-- holds plain text or rich-text markup, depending on the form that saved it.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_ExamECG (
  RequestNum VARCHAR(20) PRIMARY KEY,
  FileNum VARCHAR(50),
  Remarks TEXT,
  Interpretation TEXT,
  ResultDate TIMESTAMP,
  StudyNum VARCHAR(50),
  Result1 VARCHAR(255),
  Result2 VARCHAR(255),
  Result3 VARCHAR(255),
  Result4 VARCHAR(255),
  Result5 VARCHAR(255),
  Result6 VARCHAR(255),
  Result7 VARCHAR(255),
  Result8 VARCHAR(255),
  Result9 VARCHAR(255),
  Result10 VARCHAR(255),
  Result11 VARCHAR(255),
  ResultTime VARCHAR(20),
  Resident VARCHAR(100),
  UserInitial VARCHAR(10),
  Drugs VARCHAR(255),
  ClinicalImpression VARCHAR(255),
  BP VARCHAR(50),
  DatePerformed TIMESTAMP
);

-- Charge maintenance: accounts whose billed charges the billing office lets the department
-- cancel ("Y").
CREATE TABLE IF NOT EXISTS Cardio..tbHrtCancelBilled (
  IDNum VARCHAR(20) PRIMARY KEY,
  CanCancel VARCHAR(1)
);

-- The department's own exam codes: the form type that picks an exam's label-settings window.
CREATE TABLE IF NOT EXISTS Cardio..tbcohrtexam (
  hsexamid VARCHAR(20) PRIMARY KEY,
  FormType VARCHAR(5)
);

-- Per-doctor echo normal-value templates. The 77 value columns follow the five key
-- columns in this order: a form reads them by position.
CREATE TABLE IF NOT EXISTS Cardio..tbechoNormalValuesTemplate (
  TempID INTEGER PRIMARY KEY,
  DoctorID VARCHAR(20),
  TempName VARCHAR(100),
  isEnabled SMALLINT,
  isDefault SMALLINT,
  DL1 VARCHAR(255),
  DL2 VARCHAR(255),
  DL3 VARCHAR(255),
  DL4 VARCHAR(255),
  DL5 VARCHAR(255),
  DL6 VARCHAR(255),
  DL7 VARCHAR(255),
  DL8 VARCHAR(255),
  DL9 VARCHAR(255),
  DL10 VARCHAR(255),
  DL11 VARCHAR(255),
  DL12 VARCHAR(255),
  DR1 VARCHAR(255),
  DR2 VARCHAR(255),
  DR3 VARCHAR(255),
  DR4 VARCHAR(255),
  DR5 VARCHAR(255),
  DR6 VARCHAR(255),
  DR7 VARCHAR(255),
  DR8 VARCHAR(255),
  DR9 VARCHAR(255),
  DR10 VARCHAR(255),
  DR11 VARCHAR(255),
  DR12 VARCHAR(255),
  DNormal1 VARCHAR(255),
  DNormal2 VARCHAR(255),
  DNormal3 VARCHAR(255),
  DNormal4 VARCHAR(255),
  DNormal5 VARCHAR(255),
  DNormal6 VARCHAR(255),
  DNormal7 VARCHAR(255),
  DNormal8 VARCHAR(255),
  DNormal9 VARCHAR(255),
  DNormal10 VARCHAR(255),
  DNormal11 VARCHAR(255),
  DNormal12 VARCHAR(255),
  FL1 VARCHAR(255),
  FL2 VARCHAR(255),
  FL3 VARCHAR(255),
  FL4 VARCHAR(255),
  FL5 VARCHAR(255),
  FL6 VARCHAR(255),
  FL7 VARCHAR(255),
  FL8 VARCHAR(255),
  FL9 VARCHAR(255),
  FL10 VARCHAR(255),
  FL11 VARCHAR(255),
  FL12 VARCHAR(255),
  FR1 VARCHAR(255),
  FR2 VARCHAR(255),
  FR3 VARCHAR(255),
  FR4 VARCHAR(255),
  FR5 VARCHAR(255),
  FR6 VARCHAR(255),
  FR7 VARCHAR(255),
  FR8 VARCHAR(255),
  FR9 VARCHAR(255),
  FR10 VARCHAR(255),
  FR11 VARCHAR(255),
  FR12 VARCHAR(255),
  FNormal1 VARCHAR(255),
  FNormal2 VARCHAR(255),
  FNormal3 VARCHAR(255),
  FNormal4 VARCHAR(255),
  FNormal5 VARCHAR(255),
  FNormal6 VARCHAR(255),
  FNormal7 VARCHAR(255),
  FNormal8 VARCHAR(255),
  FNormal9 VARCHAR(255),
  FNormal10 VARCHAR(255),
  FNormal11 VARCHAR(255),
  FNormal12 VARCHAR(255),
  V1 VARCHAR(255),
  V2 VARCHAR(255),
  V3 VARCHAR(255),
  V4 VARCHAR(255),
  V5 VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS ix_echo_template_doctor ON Cardio..tbechoNormalValuesTemplate (DoctorID);

-- Flex-grid 2-D echo, layouts 8 and 9. The layout rows: the measurements, the Doppler grid's rows 1 to 4
-- (cell n is row (n-1)/7+1, column (n-1)%7+1) and the named values, in the order of the
-- layout procedure's first 59 arguments; read back by name.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_2DEchoVer8 (
  RequestNum VARCHAR(20) PRIMARY KEY,
  Measurement1 VARCHAR(255),
  Measurement2 VARCHAR(255),
  Measurement3 VARCHAR(255),
  Measurement4 VARCHAR(255),
  Measurement5 VARCHAR(255),
  Measurement6 VARCHAR(255),
  Measurement7 VARCHAR(255),
  Measurement8 VARCHAR(255),
  Measurement9 VARCHAR(255),
  Measurement10 VARCHAR(255),
  Measurement11 VARCHAR(255),
  Measurement12 VARCHAR(255),
  Measurement13 VARCHAR(255),
  Measurement14 VARCHAR(255),
  Measurement15 VARCHAR(255),
  Measurement16 VARCHAR(255),
  Measurement17 VARCHAR(255),
  Measurement18 VARCHAR(255),
  Measurement19 VARCHAR(255),
  Measurement20 VARCHAR(255),
  Measurement21 VARCHAR(255),
  Measurement22 VARCHAR(255),
  Cell1 VARCHAR(255),
  Cell2 VARCHAR(255),
  Cell3 VARCHAR(255),
  Cell4 VARCHAR(255),
  Cell5 VARCHAR(255),
  Cell6 VARCHAR(255),
  Cell7 VARCHAR(255),
  Cell8 VARCHAR(255),
  Cell9 VARCHAR(255),
  Cell10 VARCHAR(255),
  Cell11 VARCHAR(255),
  Cell12 VARCHAR(255),
  Cell13 VARCHAR(255),
  Cell14 VARCHAR(255),
  Cell15 VARCHAR(255),
  Cell16 VARCHAR(255),
  Cell17 VARCHAR(255),
  Cell18 VARCHAR(255),
  Cell19 VARCHAR(255),
  Cell20 VARCHAR(255),
  Cell21 VARCHAR(255),
  Cell22 VARCHAR(255),
  Cell23 VARCHAR(255),
  Cell24 VARCHAR(255),
  Cell25 VARCHAR(255),
  Cell26 VARCHAR(255),
  Cell27 VARCHAR(255),
  Cell28 VARCHAR(255),
  Doppler29 VARCHAR(255),
  Doppler30 VARCHAR(255),
  Doppler VARCHAR(255),
  ResultDate TIMESTAMP,
  Height VARCHAR(255),
  Weight VARCHAR(255),
  Medical TEXT,
  Conclusion TEXT
);
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_2DEchoVer9 (
  RequestNum VARCHAR(20) PRIMARY KEY,
  Measurement1 VARCHAR(255),
  Measurement2 VARCHAR(255),
  Measurement3 VARCHAR(255),
  Measurement4 VARCHAR(255),
  Measurement5 VARCHAR(255),
  Measurement6 VARCHAR(255),
  Measurement7 VARCHAR(255),
  Measurement8 VARCHAR(255),
  Measurement9 VARCHAR(255),
  Measurement10 VARCHAR(255),
  Measurement11 VARCHAR(255),
  Measurement12 VARCHAR(255),
  Measurement13 VARCHAR(255),
  Measurement14 VARCHAR(255),
  Measurement15 VARCHAR(255),
  Measurement16 VARCHAR(255),
  Measurement17 VARCHAR(255),
  Measurement18 VARCHAR(255),
  Measurement19 VARCHAR(255),
  Measurement20 VARCHAR(255),
  Measurement21 VARCHAR(255),
  Measurement22 VARCHAR(255),
  Cell1 VARCHAR(255),
  Cell2 VARCHAR(255),
  Cell3 VARCHAR(255),
  Cell4 VARCHAR(255),
  Cell5 VARCHAR(255),
  Cell6 VARCHAR(255),
  Cell7 VARCHAR(255),
  Cell8 VARCHAR(255),
  Cell9 VARCHAR(255),
  Cell10 VARCHAR(255),
  Cell11 VARCHAR(255),
  Cell12 VARCHAR(255),
  Cell13 VARCHAR(255),
  Cell14 VARCHAR(255),
  Cell15 VARCHAR(255),
  Cell16 VARCHAR(255),
  Cell17 VARCHAR(255),
  Cell18 VARCHAR(255),
  Cell19 VARCHAR(255),
  Cell20 VARCHAR(255),
  Cell21 VARCHAR(255),
  Cell22 VARCHAR(255),
  Cell23 VARCHAR(255),
  Cell24 VARCHAR(255),
  Cell25 VARCHAR(255),
  Cell26 VARCHAR(255),
  Cell27 VARCHAR(255),
  Cell28 VARCHAR(255),
  Doppler29 VARCHAR(255),
  Doppler30 VARCHAR(255),
  Doppler VARCHAR(255),
  ResultDate TIMESTAMP,
  Height VARCHAR(255),
  Weight VARCHAR(255),
  Medical TEXT,
  Conclusion TEXT
);
-- The normal values and the Doppler grid's rows 5 to 9 of layout 9: from position 13 on, the
-- layout procedure's arguments 60 to 122 in order (argument n at position n - 47).
CREATE TABLE IF NOT EXISTS Cardio..tbhrtResults2 (
  RequestNum VARCHAR(20) PRIMARY KEY,
  IdNum VARCHAR(255),
  UserID VARCHAR(255),
  Height VARCHAR(255),
  Weight VARCHAR(255),
  FileNum VARCHAR(255),
  Remarks TEXT,
  Interpretation TEXT,
  Reserve1 VARCHAR(255),
  Reserve2 VARCHAR(255),
  Reserve3 VARCHAR(255),
  Reserve4 VARCHAR(255),
  Reserve5 VARCHAR(255),
  Normal1 VARCHAR(255),
  Normal2 VARCHAR(255),
  Normal3 VARCHAR(255),
  Normal4 VARCHAR(255),
  Normal5 VARCHAR(255),
  Normal6 VARCHAR(255),
  Normal7 VARCHAR(255),
  Normal8 VARCHAR(255),
  Normal9 VARCHAR(255),
  Normal10 VARCHAR(255),
  Normal11 VARCHAR(255),
  Normal12 VARCHAR(255),
  Normal13 VARCHAR(255),
  Normal14 VARCHAR(255),
  Normal15 VARCHAR(255),
  Normal16 VARCHAR(255),
  Normal17 VARCHAR(255),
  Normal18 VARCHAR(255),
  Normal19 VARCHAR(255),
  Normal20 VARCHAR(255),
  Normal21 VARCHAR(255),
  Normal22 VARCHAR(255),
  Normal23 VARCHAR(255),
  Normal24 VARCHAR(255),
  Normal25 VARCHAR(255),
  Normal26 VARCHAR(255),
  Cell29 VARCHAR(255),
  Cell30 VARCHAR(255),
  Cell31 VARCHAR(255),
  Cell32 VARCHAR(255),
  Cell33 VARCHAR(255),
  Cell34 VARCHAR(255),
  Cell35 VARCHAR(255),
  Cell36 VARCHAR(255),
  Cell37 VARCHAR(255),
  Cell38 VARCHAR(255),
  Cell39 VARCHAR(255),
  Cell40 VARCHAR(255),
  Cell41 VARCHAR(255),
  Cell42 VARCHAR(255),
  Cell43 VARCHAR(255),
  Cell44 VARCHAR(255),
  Cell45 VARCHAR(255),
  Cell46 VARCHAR(255),
  Cell47 VARCHAR(255),
  Cell48 VARCHAR(255),
  Cell49 VARCHAR(255),
  Cell50 VARCHAR(255),
  Cell51 VARCHAR(255),
  Cell52 VARCHAR(255),
  Cell53 VARCHAR(255),
  Cell54 VARCHAR(255),
  Cell55 VARCHAR(255),
  Cell56 VARCHAR(255),
  Normal27 VARCHAR(255),
  Normal28 VARCHAR(255),
  Cell57 VARCHAR(255),
  Cell58 VARCHAR(255),
  Cell59 VARCHAR(255),
  Cell60 VARCHAR(255),
  Cell61 VARCHAR(255),
  Cell62 VARCHAR(255),
  Cell63 VARCHAR(255)
);

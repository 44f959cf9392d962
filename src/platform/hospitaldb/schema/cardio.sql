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
  VerifiedDate TIMESTAMP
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

-- The echo result row: one per request. The echo and EMG check form writes its first
-- columns through sp_HrtEcho; the version-2 echo form writes the rest through sp_HrtExamEcho:
-- its header, measurements 1-81, the Doppler values and the stress echo columns it carries.
CREATE TABLE IF NOT EXISTS Cardio..tbHrt_ExamEcho (
  RequestNum VARCHAR(20) PRIMARY KEY,
  FileNum VARCHAR(50),
  TapeNum VARCHAR(50),
  ResultDate TIMESTAMP,
  Result TEXT,
  Recommendations TEXT,
  RequestDocID VARCHAR(20),
  Height VARCHAR(50),
  Weight VARCHAR(50),
  cfileno VARCHAR(50),
  tapeno VARCHAR(50),
  BSA VARCHAR(50),
  BP VARCHAR(50),
  Previous VARCHAR(255),
  Doctor VARCHAR(150),
  Reader VARCHAR(150),
  DoctorID VARCHAR(20),
  ReaderID VARCHAR(20),
  Interpretation TEXT,
  Technologist VARCHAR(255),
  Con TEXT,
  Dx TEXT,
  PatientName VARCHAR(255),
  ExamName VARCHAR(255),
  Technician VARCHAR(255),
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
  Result12 VARCHAR(255),
  Result13 VARCHAR(255),
  Result14 VARCHAR(255),
  Result15 VARCHAR(255),
  Result16 VARCHAR(255),
  Result17 VARCHAR(255),
  Result18 VARCHAR(255),
  Result19 VARCHAR(255),
  Result20 VARCHAR(255),
  Result21 VARCHAR(255),
  Result22 VARCHAR(255),
  Result23 VARCHAR(255),
  Result24 VARCHAR(255),
  Result25 VARCHAR(255),
  Result26 VARCHAR(255),
  Result27 VARCHAR(255),
  Result28 VARCHAR(255),
  Result29 VARCHAR(255),
  Result30 VARCHAR(255),
  Result31 VARCHAR(255),
  Result32 VARCHAR(255),
  Result33 VARCHAR(255),
  Result34 VARCHAR(255),
  Result35 VARCHAR(255),
  Result36 VARCHAR(255),
  Result37 VARCHAR(255),
  Result38 VARCHAR(255),
  Result39 VARCHAR(255),
  Result40 VARCHAR(255),
  Result41 VARCHAR(255),
  Result42 VARCHAR(255),
  Result43 VARCHAR(255),
  Result44 VARCHAR(255),
  Result45 VARCHAR(255),
  Result46 VARCHAR(255),
  Result47 VARCHAR(255),
  Result48 VARCHAR(255),
  Result49 VARCHAR(255),
  Result50 VARCHAR(255),
  Result51 VARCHAR(255),
  Result52 VARCHAR(255),
  Result53 VARCHAR(255),
  Result54 VARCHAR(255),
  Result55 VARCHAR(255),
  Result56 VARCHAR(255),
  Result57 VARCHAR(255),
  Result58 VARCHAR(255),
  Result59 VARCHAR(255),
  Result60 VARCHAR(255),
  Result61 VARCHAR(255),
  Result62 VARCHAR(255),
  Result63 VARCHAR(255),
  Result64 VARCHAR(255),
  Result65 VARCHAR(255),
  Result66 VARCHAR(255),
  Result67 VARCHAR(255),
  Result68 VARCHAR(255),
  Result69 VARCHAR(255),
  Result70 VARCHAR(255),
  Result71 VARCHAR(255),
  Result72 VARCHAR(255),
  Result73 VARCHAR(255),
  Result74 VARCHAR(255),
  Result75 VARCHAR(255),
  Result76 VARCHAR(255),
  Result77 VARCHAR(255),
  Result78 VARCHAR(255),
  Result79 VARCHAR(255),
  Result80 VARCHAR(255),
  Result81 VARCHAR(255),
  Mitral1 VARCHAR(255),
  Mitral2 VARCHAR(255),
  Mitral3 VARCHAR(255),
  Mitral4 VARCHAR(255),
  Mitral5 VARCHAR(255),
  Mitral6 VARCHAR(255),
  Mitral7 VARCHAR(255),
  Mitral8 VARCHAR(255),
  Mitral9 VARCHAR(255),
  Mitral10 VARCHAR(255),
  Tricuspid1 VARCHAR(255),
  Tricuspid2 VARCHAR(255),
  Tricuspid3 VARCHAR(255),
  Tricuspid4 VARCHAR(255),
  Tricuspid5 VARCHAR(255),
  Tricuspid6 VARCHAR(255),
  Tricuspid7 VARCHAR(255),
  Tricuspid8 VARCHAR(255),
  Tricuspid9 VARCHAR(255),
  Tricuspid10 VARCHAR(255),
  Aortic1 VARCHAR(255),
  Aortic2 VARCHAR(255),
  Aortic3 VARCHAR(255),
  Aortic4 VARCHAR(255),
  Aortic5 VARCHAR(255),
  Aortic6 VARCHAR(255),
  Aortic7 VARCHAR(255),
  Aortic8 VARCHAR(255),
  Aortic9 VARCHAR(255),
  Aortic10 VARCHAR(255),
  Pulmonic1 VARCHAR(255),
  Pulmonic2 VARCHAR(255),
  Pulmonic3 VARCHAR(255),
  Pulmonic4 VARCHAR(255),
  Pulmonic5 VARCHAR(255),
  Pulmonic6 VARCHAR(255),
  Pulmonic7 VARCHAR(255),
  Pulmonic8 VARCHAR(255),
  Pulmonic9 VARCHAR(255),
  Pulmonic10 VARCHAR(255),
  MEDT VARCHAR(255),
  IVRT VARCHAR(255),
  MAD VARCHAR(255),
  Medial1 VARCHAR(255),
  Medial2 VARCHAR(255),
  Medial3 VARCHAR(255),
  Medial4 VARCHAR(255),
  Medial5 VARCHAR(255),
  Lateral1 VARCHAR(255),
  Lateral2 VARCHAR(255),
  Lateral3 VARCHAR(255),
  Lateral4 VARCHAR(255),
  Lateral5 VARCHAR(255),
  PVs VARCHAR(255),
  PVd VARCHAR(255),
  PVa VARCHAR(255),
  PVad VARCHAR(255),
  CMM VARCHAR(255),
  EVP VARCHAR(255),
  RVAT VARCHAR(255),
  MPAP VARCHAR(255),
  PASP VARCHAR(255),
  Value22 VARCHAR(255),
  Value23 VARCHAR(255),
  Value24 VARCHAR(255),
  Value25 VARCHAR(255),
  Value26 VARCHAR(255),
  ColorDoppler TEXT,
  Baseline TEXT,
  BaselineBP TEXT,
  CR TEXT,
  DobuTest TEXT,
  DobuElec TEXT,
  Dobustress TEXT,
  Conclusion TEXT,
  Protocol TEXT,
  Duration TEXT,
  WorkLoad TEXT,
  BPResponse TEXT,
  HRResponse TEXT,
  Reason TEXT,
  PeakBP TEXT,
  PeakHR TEXT,
  ExerElec TEXT,
  ExerStress TEXT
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

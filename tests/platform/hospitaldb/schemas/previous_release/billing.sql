-- The hospital's patient bills.

CREATE TABLE IF NOT EXISTS Billing..tbBillDailyBill (
  RefNum VARCHAR(20),
  IdNum VARCHAR(20),
  HospNum VARCHAR(20),
  RevenueID VARCHAR(5),
  ItemID VARCHAR(20),
  TransDate TIMESTAMP,
  Quantity NUMERIC(12,2),
  Amount NUMERIC(15,2),
  UserID VARCHAR(20),
  RequestNum VARCHAR(20),
  PatientType VARCHAR(2),
  DeptCode VARCHAR(5),
  ChargeType VARCHAR(1),
  DoctorID VARCHAR(20),
  OutsideDoctor VARCHAR(100),
  PackageID VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_billdailybill_idnum ON Billing..tbBillDailyBill (IdNum);
-- A slip's bill rows: a charge save numbers them at its end.
CREATE INDEX IF NOT EXISTS ix_billdailybill_refnum ON Billing..tbBillDailyBill (RefNum);

-- Unpaid balance of each account, kept by the billing office.
CREATE TABLE IF NOT EXISTS Billing..tbBillBalance (
  IdNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  Balance NUMERIC(15,2)
);
CREATE INDEX IF NOT EXISTS ix_billbalance_hospnum ON Billing..tbBillBalance (HospNum);

-- Cash assessments: one row per assessed item; paid once it carries a receipt number.
CREATE TABLE IF NOT EXISTS Billing..tbCashAssessment (
  RefNum VARCHAR(20),
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  RevenueID VARCHAR(5),
  ItemID VARCHAR(20),
  TransDate TIMESTAMP,
  Quantity NUMERIC(12,2),
  Amount NUMERIC(15,2),
  ORNumber VARCHAR(20),
  RecordStatus VARCHAR(2),
  UserID VARCHAR(20),
  PatientName VARCHAR(150),
  RequestNum VARCHAR(20),
  DeptCode VARCHAR(5),
  PackageID VARCHAR(20),
  DoctorID VARCHAR(20),
  ReaderID VARCHAR(20),
  ReaderFee NUMERIC(15,2),
  OutsideDoctor VARCHAR(100),
  Remarks VARCHAR(250)
);
CREATE INDEX IF NOT EXISTS ix_cashassessment_refnum ON Billing..tbCashAssessment (RefNum);
-- The assessed items not yet paid: what the unpaid poll counts.
CREATE INDEX IF NOT EXISTS ix_cashassessment_unpaid ON Billing..tbCashAssessment (RevenueID) WHERE COALESCE(ORNumber, '') = '' AND COALESCE(RecordStatus, '') <> 'R';

-- Cash receipts of the out-patient cashier, one row per item paid.
CREATE TABLE IF NOT EXISTS Billing..tbBillOpDailyOut (
  RefNum VARCHAR(20),
  TransDate TIMESTAMP,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  PaymentFrom VARCHAR(100),
  RevenueID VARCHAR(5),
  ItemID VARCHAR(20),
  Amount NUMERIC(15,2)
);
CREATE INDEX IF NOT EXISTS ix_billopdailyout_refnum ON Billing..tbBillOpDailyOut (RefNum);
CREATE INDEX IF NOT EXISTS ix_billopdailyout_idnum ON Billing..tbBillOpDailyOut (IdNum);
CREATE INDEX IF NOT EXISTS ix_billdailybill_charge ON Billing..tbBillDailyBill (IdNum, RevenueID, ItemID);

-- Receivable entry: the late charges of a billed account.
CREATE TABLE IF NOT EXISTS Billing..tbReceivableOtherInfo (
  IdNum VARCHAR(20) PRIMARY KEY,
  LateCharges NUMERIC(15,2),
  UpdateDate TIMESTAMP
);

-- Charge maintenance: the account invoices, whose date tells a late charge from an
-- invoiced one.
CREATE TABLE IF NOT EXISTS Billing..tbParsInvoiceMaster (
  InvoiceNumber VARCHAR(20) PRIMARY KEY,
  IdNum VARCHAR(20),
  InvoiceDate TIMESTAMP
);

-- Cash assessments and credit memos: the counters row, drawn atomically by each save
-- (AssessmentNum and RequestNum hold the last number taken, CMAdvisenum the next one).
CREATE TABLE IF NOT EXISTS Billing..tbAssessmentNum (
  RowID SMALLINT PRIMARY KEY,
  AssessmentNum BIGINT NOT NULL,
  RequestNum BIGINT NOT NULL,
  CMAdvisenum BIGINT NOT NULL
);

-- Cash credit-memo advice: one row per credited item; pending until the cashier processes it.
CREATE TABLE IF NOT EXISTS Billing..tbCashCMAdvise (
  CMAdviseNum VARCHAR(20),
  ItemID VARCHAR(20),
  RevenueID VARCHAR(5),
  ORNumber VARCHAR(20),
  PatientName VARCHAR(150),
  UnitPrice NUMERIC(15,2),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(15,2),
  SupervisorID VARCHAR(20),
  TransDate TIMESTAMP,
  Status VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS ix_cashcmadvise_or ON Billing..tbCashCMAdvise (ORNumber, ItemID);

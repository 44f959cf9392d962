-- The nurse stations' request and log-book files.

CREATE TABLE IF NOT EXISTS Station..tbNurseCommunicationFile (
  RequestNum VARCHAR(20),
  IdNum VARCHAR(20),
  HospNum VARCHAR(20),
  ItemID VARCHAR(20),
  RevenueID VARCHAR(5),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(18,2),
  RequestDate TIMESTAMP,
  RequestedBy VARCHAR(20),
  RecordStatus VARCHAR(2),
  ChargeSlip VARCHAR(20),
  Remarks VARCHAR(200),
  Printed VARCHAR(2),
  Stat VARCHAR(2),
  RevokedBy VARCHAR(20),
  RevokeReason VARCHAR(200),
  RevokeDate TIMESTAMP,
  RevokeValidatedBy VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_nursecomm_idnum ON Station..tbNurseCommunicationFile (IdNum, ItemID, RevenueID);
-- The requests waiting for a department: what the pending poll counts.
CREATE INDEX IF NOT EXISTS ix_nursecomm_pending ON Station..tbNurseCommunicationFile (RevenueID) WHERE COALESCE(RecordStatus, '') = '';
CREATE INDEX IF NOT EXISTS ix_nursecomm_revoked ON Station..tbNurseCommunicationFile (RevenueID, RecordStatus, RevokeDate);

CREATE TABLE IF NOT EXISTS Station..tbNurseLogBook (
  RequestNum VARCHAR(20),
  IdNum VARCHAR(20),
  HospNum VARCHAR(20),
  ItemID VARCHAR(20),
  RevenueID VARCHAR(5),
  RequestDate TIMESTAMP,
  ProcessDate TIMESTAMP,
  ProcessBy VARCHAR(20),
  RecordStatus VARCHAR(2),
  ChargeSlip VARCHAR(20),
  ResultDate TIMESTAMP,
  resultby VARCHAR(20),
  Description VARCHAR(100),
  Amount NUMERIC(18,2),
  Quantity NUMERIC(12,2),
  PatientType VARCHAR(2),
  UserID VARCHAR(20),
  DoctorID VARCHAR(20),
  Remarks VARCHAR(200)
);
CREATE INDEX IF NOT EXISTS ix_nurselogbook_idnum ON Station..tbNurseLogBook (IdNum, ItemID, RevenueID);

-- Discharge notices that the wards send to the departments: one row per admission.
CREATE TABLE IF NOT EXISTS Station..tbNurseDischargeNotice (
  IDNum VARCHAR(20) PRIMARY KEY,
  NoticeDate TIMESTAMP,
  OrderedDate TIMESTAMP,
  DischargeNurse VARCHAR(50),
  Remarks VARCHAR(200)
);

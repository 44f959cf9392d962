-- The hospital's patient bills.

CREATE TABLE IF NOT EXISTS Billing..tbBillDetail (
  RefNum VARCHAR(20),
  IdNum VARCHAR(20),
  HospNum VARCHAR(20),
  RevenueID VARCHAR(5),
  ItemID VARCHAR(20),
  TransDate TIMESTAMP,
  Quantity NUMERIC(12,2),
  Amount NUMERIC(18,2),
  UserID VARCHAR(20),
  RequestNum VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_billdetail_idnum ON Billing..tbBillDetail (IdNum);

-- Unpaid balance of each account, kept by the billing office.
CREATE TABLE IF NOT EXISTS Billing..tbBillBalance (
  IdNum VARCHAR(20) PRIMARY KEY,
  HospNum VARCHAR(20),
  Balance NUMERIC(18,2)
);
CREATE INDEX IF NOT EXISTS ix_billbalance_hospnum ON Billing..tbBillBalance (HospNum);

-- Stock on hand and stock cards of pharmacy and central supply.

CREATE TABLE IF NOT EXISTS Inventory..tbInvent (
  LocationId VARCHAR(20),
  ItemId VARCHAR(20),
  OnHand NUMERIC(12,2),
  SellingPrice NUMERIC(15,2),
  SellingPriceIn NUMERIC(15,2),
  PRIMARY KEY (LocationId, ItemId)
);

CREATE TABLE IF NOT EXISTS Inventory..tbInvMaster (
  ItemId VARCHAR(20) PRIMARY KEY,
  ItemName VARCHAR(100),
  DrugOrSupply VARCHAR(1),
  SellingPrice NUMERIC(15,2),
  Active VARCHAR(1)
);

CREATE TABLE IF NOT EXISTS Inventory..tbInvStockCard (
  CardSequence BIGINT PRIMARY KEY,
  HospNum VARCHAR(20),
  IdNum VARCHAR(20),
  ItemId VARCHAR(20),
  TransDate TIMESTAMP,
  RefNum VARCHAR(20),
  Quantity NUMERIC(12,2),
  Amount NUMERIC(15,2),
  UserID VARCHAR(20),
  Remarks VARCHAR(20),
  RequestedBy VARCHAR(20),
  LocationId VARCHAR(20),
  RoomID VARCHAR(20),
  RevenueID VARCHAR(5),
  ChargeRevenueID VARCHAR(5),
  DepartmentRevenueID VARCHAR(5),
  RequestNum VARCHAR(20),
  PackageID VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS ix_invstockcard_item ON Inventory..tbInvStockCard (LocationId, ItemId);
-- A request's stock postings: a charge save numbers them at its end.
CREATE INDEX IF NOT EXISTS ix_invstockcard_requestnum ON Inventory..tbInvStockCard (RequestNum);

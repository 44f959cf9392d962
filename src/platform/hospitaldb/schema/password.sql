-- The hospital's users and passwords.

CREATE TABLE IF NOT EXISTS Password..tbPasswordMain (
  EmployeeId VARCHAR(20) PRIMARY KEY,
  Password VARCHAR(200),
  LastName VARCHAR(50),
  FirstName VARCHAR(50),
  MiddleName VARCHAR(50),
  DepartmentID VARCHAR(5),
  isAdministrator SMALLINT,
  Position VARCHAR(50)
);
-- The log-in compares IDs in any letters, as the hospital's server does.
CREATE INDEX IF NOT EXISTS ix_passwordmain_caseless_id ON Password..tbPasswordMain (UPPER(EmployeeId));

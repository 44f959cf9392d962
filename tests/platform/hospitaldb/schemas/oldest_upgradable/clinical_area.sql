-- The clinical_area database: its tables come with the windows that use them.

-- Cash assessment: the slip series of the department at sites that number assessments by them.
CREATE TABLE IF NOT EXISTS Clinical_Area..tbchargeslipsetup (
  Revenueid VARCHAR(5) PRIMARY KEY,
  IPDSlip BIGINT NOT NULL,
  OPDSlip BIGINT NOT NULL
);

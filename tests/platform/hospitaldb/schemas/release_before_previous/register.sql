-- The register database: its tables come with the windows that use them.

-- Physical examinations: the findings verdict and note of an admission's examination.
CREATE TABLE IF NOT EXISTS Register..tbphysicalExamination (
  Idnum VARCHAR(20),
  ECGFindings VARCHAR(100),
  ECGFindingsNote TEXT
);
CREATE INDEX IF NOT EXISTS ix_physicalexamination_idnum ON Register..tbphysicalExamination (Idnum);

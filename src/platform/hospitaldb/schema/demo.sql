-- Demo data of the embedded default: one hospital and its master files, a few patients.
-- No user and no password: the first start asks for the first user.

INSERT INTO Cardio..tbHospitalInfo (Company, Address1, Title, ClientName, IsHMO, IsAllowWalkinEntry, IsMarkup,
  BuildHrtForm, IsRavendi, IsBuildFormType, IsAllowValidate, IsAllowBonzi, IsAllowMarkup, IsAllowCashBasis,
  isAllowValidateSenior, IsHolidayRate, HolidayRate, AssessCompleteInfo, IsInterNationalRate, isAllowReaderFeeEntry,
  isAllowICURate, isAllowERRate, isAllowUnrestricted, isAllowfromNursePendingRate)
VALUES ('DEMO GENERAL HOSPITAL', '100 Main Street, Demo City', 'Heart Station - Non-Invasive Cardiology Laboratory', 'DEMO',
  0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '0', 'False');

INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID, Outpatient, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE, FixRate, Unrestricted, Active) VALUES
  ('HS001', '12-LEAD ECG', 'A', 'HS', 350.00, 400.00, 380.00, 360.00, 350.00, 340.00, 300.00, 350.00, 380.00, 420.00, 150.00, 140.00, 130.00, 120.00, 110.00, 'Y', '1', 'Y'),
  ('HS002', '2D ECHO WITH DOPPLER', 'F', 'HS', 3200.00, 3800.00, 3600.00, 3400.00, 3300.00, 3200.00, 2800.00, 3200.00, 3500.00, 4000.00, 800.00, 750.00, 700.00, 650.00, 600.00, 'N', '1', 'Y'),
  ('HS003', 'TREADMILL STRESS TEST', 'G', 'HS', 2500.00, 3000.00, 2900.00, 2800.00, 2700.00, 2600.00, 2200.00, 2500.00, 2800.00, 3200.00, 600.00, 580.00, 560.00, 540.00, 520.00, 'N', '1', 'Y'),
  ('HS004', '24-HOUR AMBULATORY BLOOD PRESSURE', 'H', 'HS', 4000.00, 4500.00, 4400.00, 4300.00, 4200.00, 4100.00, 3600.00, 4000.00, 4300.00, 4800.00, 900.00, 880.00, 860.00, 840.00, 820.00, 'N', '1', 'Y'),
  ('HS005', 'CAROTID DUPLEX SCAN', 'D', 'HS', 3500.00, 4000.00, 3900.00, 3800.00, 3700.00, 3600.00, 3100.00, 3500.00, 3800.00, 4300.00, 700.00, 680.00, 660.00, 640.00, 620.00, 'N', '0', 'Y'),
  ('HS006', 'EEG', 'B', 'HS', 2000.00, 2400.00, 2300.00, 2200.00, 2100.00, 2000.00, 1700.00, 2000.00, 2200.00, 2600.00, 500.00, 480.00, 460.00, 440.00, 420.00, 'N', '1', 'Y'),
  ('HS007', 'VENOUS DUPLEX SCAN, LOWER', 'I', 'HS', 3500.00, 4000.00, 3900.00, 3800.00, 3700.00, 3600.00, 3100.00, 3500.00, 3800.00, 4300.00, 700.00, 680.00, 660.00, 640.00, 620.00, 'N', '1', 'Y'),
  ('HS008', 'ANKLE-BRACHIAL INDEX', 'K', 'HS', 1500.00, 1800.00, 1750.00, 1700.00, 1650.00, 1600.00, 1300.00, 1500.00, 1700.00, 1900.00, 400.00, 380.00, 360.00, 340.00, 320.00, 'N', '1', 'Y'),
  ('HS009', 'CARDIAC CONSULTATION', 'X', 'HS', 500.00, 600.00, 580.00, 560.00, 540.00, 520.00, 450.00, 500.00, 550.00, 650.00, 0, 0, 0, 0, 0, 'Y', '1', 'Y'),
  ('HS010', '2D ECHOCARDIOGRAM', 'E', 'HS', 3000.00, 3600.00, 3400.00, 3200.00, 3100.00, 3000.00, 2600.00, 3000.00, 3300.00, 3800.00, 750.00, 700.00, 650.00, 600.00, 550.00, 'N', '1', 'Y'),
  ('HS011', 'EXERCISE STRESS ECHO', 'C', 'HS', 5000.00, 5800.00, 5600.00, 5400.00, 5200.00, 5000.00, 4400.00, 5000.00, 5500.00, 6200.00, 1200.00, 1150.00, 1100.00, 1050.00, 1000.00, 'N', '1', 'Y');

INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialty, DepartmentID) VALUES
  ('D001', 'SANTOS', 'MARIA', 'REYES', 'M.D., FPCC', 'CARDIOLOGY', '17'),
  ('D002', 'CRUZ', 'JOSE', 'LIM', 'M.D.', 'CARDIOLOGY', '17'),
  ('D003', 'GARCIA', 'ANA', 'DELA PAZ', '', 'INTERNAL MEDICINE', ''),
  ('D004', 'TAN', 'ROBERTO', 'GO', 'M.D., FPCP', 'NEUROLOGY', '');

INSERT INTO Build_File..tbCoTechnician (TechnicianID, LastName, FirstName, MiddleName, DepartmentID) VALUES
  ('T001', 'VILLA', 'CARMEN', 'SY', '17'),
  ('T002', 'RAMOS', 'PEDRO', 'UY', '17');
-- The technologists that the result forms offer.
INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES
  ('T001', 'CARMEN', 'SY', 'VILLA', 'RCVT'),
  ('T002', 'PEDRO', 'UY', 'RAMOS', 'RN');

INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID, StationID, Description) VALUES
  ('201', 'A', 'NS2', 'PRIVATE SUITE'),
  ('305', 'B', 'NS3', 'PRIVATE'),
  ('410', 'C', 'NS4', 'SEMI-PRIVATE'),
  ('WARD1', 'E', 'NS1', 'WARD'),
  ('ICU1', 'I', 'ICU', 'INTENSIVE CARE');

INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES
  ('C001', 'DEMO HEALTH MAINTENANCE ORGANIZATION'),
  ('C002', 'DEMO INSURANCE CORPORATION');

INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, Unrestricted) VALUES
  ('OR01', 'HS', 'ECG PAPER', 50.00, 50.00, 50.00, 50.00, 50.00, 40.00, '1'),
  ('OR02', 'HS', 'ELECTRODE GEL', 80.00, 80.00, 80.00, 80.00, 80.00, 70.00, '0');

INSERT INTO Build_File..tbCoRevenueCode (RevenueID, Description, LocationID, HsActive, StockCardRevenueID) VALUES
  ('HS', 'HEART STATION', '', 'Y', ''),
  ('HK', 'HEART STATION PACKAGE', '', 'Y', ''),
  ('PH', 'PHARMACY', '196', 'Y', 'PH'),
  ('CS', 'CENTRAL SUPPLY', '197', 'Y', 'CS');

INSERT INTO Build_File..tbCoAddress (ZipCode, Town, Province) VALUES
  ('1000', 'DEMO CITY', 'METRO DEMO'),
  ('2000', 'NORTH TOWN', 'NORTH PROVINCE'),
  ('3000', 'SOUTH TOWN', 'SOUTH PROVINCE');

INSERT INTO Build_File..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES
  ('0', 'CHILD'), ('1', 'SINGLE'), ('2', 'MARRIED'), ('3', 'WIDOW'), ('4', 'SEPARATED'), ('5', 'DIVORCED');

INSERT INTO Build_File..tbCoDosage (DosageID, Dosage, Frequency) VALUES
  ('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3);

INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES
  ('N01', 'NORMAL ECG', 'Normal sinus rhythm. Normal axis. No acute ST-T wave changes.'),
  ('N02', 'SINUS TACHYCARDIA', 'Sinus tachycardia. Otherwise normal ECG.'),
  ('N03', 'NORMAL 2D ECHO', 'Normal chamber dimensions. Good left ventricular systolic function. No valvular lesion.');

INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, Barangay, ZipCode, Town, Province, TelNum, SeniorCitizen, Occupation) VALUES
  ('H0000001', 'DELA CRUZ', 'JUAN', 'SANTOS', '1950-03-14 00:00:00', 'M', '2', '12 RIZAL ST.', 'SAN ISIDRO', '1000', 'DEMO CITY', 'METRO DEMO', '555-0101', 1, 'RETIRED TEACHER'),
  ('H0000002', 'REYES', 'ELENA', 'MARQUEZ', '1978-11-02 00:00:00', 'F', '1', '45 MABINI AVE.', 'POBLACION', '2000', 'NORTH TOWN', 'NORTH PROVINCE', '555-0102', 0, 'ACCOUNTANT'),
  ('H0000003', 'LIM', 'ANTONIO', 'CHUA', '1965-07-21 00:00:00', 'M', '2', '8 BONIFACIO RD.', 'SAN ROQUE', '3000', 'SOUTH TOWN', 'SOUTH PROVINCE', '555-0103', 0, 'ENGINEER'),
  ('H0000004', 'MENDOZA', 'LUISA', 'TORRES', '1990-01-30 00:00:00', 'F', '1', '3 LUNA ST.', 'BAGONG SILANG', '1000', 'DEMO CITY', 'METRO DEMO', '555-0104', 0, 'NURSE');

INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1, BillingDate, DcrDate, Weight, Height) VALUES
  ('1000001', 'H0000001', '2026-12-10 08:30:00', '201', '', 'D003', NULL, NULL, '68', '165'),
  ('1000002', 'H0000003', '2026-12-12 14:10:00', '410', 'C001', 'D004', NULL, NULL, '75', '170');

INSERT INTO Patient_Data..tbPatient2 (Idnum, OkeyHS, AdmissionTypeID) VALUES
  ('1000001', 'True', ''),
  ('1000002', 'False', '');

INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, DoctorID, ERNum, Ravendi) VALUES
  ('500001B', 'H0000002', '2026-12-15 09:00:00', '', 'D003', '', 0),
  ('500002B', 'H0000004', '2026-12-16 10:15:00', 'C002', 'D004', 'ER-0042', 0);

INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, Address, RegDate) VALUES
  ('W0000001', 'NAVARRO', 'RICARDO', 'PINEDA', '1982-05-05 00:00:00', 'M', '2', '77 ACACIA ST., DEMO CITY', '2026-12-14 11:00:00'),
  ('W0000002', 'AQUINO', 'TERESA', 'BAUTISTA', '1958-09-19 00:00:00', 'F', '3', '5 NARRA ST., NORTH TOWN', '2026-12-16 08:45:00');

INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0000002', '0000002');

INSERT INTO Patient_Data..tbPatientHistory (IDNum, Precautions) VALUES
  ('1000001', 'FALL RISK. ALLERGIC TO PENICILLIN.'),
  ('1000002', NULL);

INSERT INTO Patient_Data..tbOutPatientHistory (IDNum, Precautions) VALUES
  ('500001B', ''),
  ('500002B', 'HEARING IMPAIRED.');

INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, RevenueID, ItemID, Amount) VALUES
  ('OR100001', '2026-12-16 13:20:00', '', '', 'SORIANO, MIGUEL', 'HS', 'HS001', 350.00),
  ('OR100002', '2026-12-16 14:05:00', 'H0000003', '1000002', 'LIM, ANTONIO', 'HS', 'HS002', 3800.00);

INSERT INTO Inventory..tbInvMaster (ItemId, ItemName, DrugOrSupply, SellingPrice) VALUES
  ('PH0001', 'ASPIRIN 80MG TABLET', 'D', 5.00),
  ('PH0002', 'NITROGLYCERIN 0.4MG SUBLINGUAL', 'D', 25.00),
  ('CS0001', 'ECG ELECTRODES (PACK OF 10)', 'S', 120.00),
  ('CS0002', 'ULTRASOUND GEL 250ML', 'S', 95.00);

INSERT INTO Inventory..tbInvent (LocationId, ItemId, OnHand, SellingPrice, SellingPriceIn) VALUES
  ('196', 'PH0001', 500, 5.00, 6.00),
  ('196', 'PH0002', 40, 25.00, 30.00),
  ('197', 'CS0001', 60, 120.00, 135.00),
  ('197', 'CS0002', 0, 95.00, 110.00);

INSERT INTO Build_File..tbcoSection (SectionID, SectionName, RevenueID) VALUES
  ('A', 'ECHOCARDIOGRAM', 'HS'), ('T', 'STRESS TEST/TREADMILL', 'HS'), ('F', 'CAROTID', 'HS'),
  ('E', 'ARTERIAL', 'HS'), ('L', 'VENOUS', 'HS'), ('O', 'OTHERS', 'HS');

UPDATE Build_File..tbCoHsExam SET SectionID = 'A' WHERE HsExamID = 'HS002';
UPDATE Build_File..tbCoHsExam SET SectionID = 'T' WHERE HsExamID = 'HS003';
UPDATE Build_File..tbCoHsExam SET SectionID = 'F' WHERE HsExamID = 'HS005';
UPDATE Build_File..tbCoHsExam SET SectionID = 'E' WHERE HsExamID = 'HS008';
UPDATE Build_File..tbCoHsExam SET SectionID = 'L' WHERE HsExamID = 'HS007';
UPDATE Build_File..tbCoHsExam SET SectionID = 'O' WHERE HsExamID IN ('HS001', 'HS004', 'HS006', 'HS009');

-- The 2-D echo formats that the echo format chooser lists, by format group.
INSERT INTO Build_File..tbcoHsGroupFormTypes (GroupCode, FormType, Description) VALUES
  ('A', 'A', 'ADULT 2D ECHO'),
  ('A', 'B', 'PEDIATRIC 2D ECHO'),
  ('A', 'C', 'ADULT 2D ECHO WITH DOPPLER'),
  ('A', 'D', 'PEDIATRIC 2D ECHO WITH DOPPLER'),
  ('A', 'E', '2D ECHO WITH TAPSE'),
  ('B', 'A', 'CAROTID DUPLEX'),
  ('B', 'B', 'CAROTID DUPLEX WITH DOPPLER');

-- Every demo exam opens a result form the demo site (DEMO) has: "I" the ECG form, "X" the
-- default form. When a family of result forms is built, its exams take the form type that
-- opens that family's form at this site, on entry and on view.
UPDATE Build_File..tbCoHsExam SET FormType = 'I' WHERE HsExamID = 'HS001';
-- "E" the 2-D echo form, "K" the carotid duplex form, "V" the venous and arterial chooser (whose
-- venous button opens the lower-limb venous form), "B" the ankle-brachial form. The EEG stays on
-- the default form: no form of this site enters it ("W" only views one).
UPDATE Build_File..tbCoHsExam SET FormType = 'E' WHERE HsExamID = 'HS002';
UPDATE Build_File..tbCoHsExam SET FormType = 'K' WHERE HsExamID = 'HS005';
UPDATE Build_File..tbCoHsExam SET FormType = 'X' WHERE HsExamID = 'HS006';
UPDATE Build_File..tbCoHsExam SET FormType = 'V' WHERE HsExamID = 'HS007';
UPDATE Build_File..tbCoHsExam SET FormType = 'B' WHERE HsExamID = 'HS008';
-- "P": the treadmill forms (entered on version 2, viewed in the version that saved the result).
UPDATE Build_File..tbCoHsExam SET FormType = 'P' WHERE HsExamID = 'HS003';
-- "L": the ambulatory blood pressure form (its table and report carry the 24-hour Holter name).
UPDATE Build_File..tbCoHsExam SET FormType = 'L' WHERE HsExamID = 'HS004';

-- arterial results
-- "D": the lower-limb arterial duplex form, on entry and on view.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID, Outpatient, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE, FixRate, Unrestricted, Active, SectionID) VALUES
  ('HS012', 'ARTERIAL DUPLEX SCAN, LOWER', 'D', 'HS', 3500.00, 4000.00, 3900.00, 3800.00, 3700.00, 3600.00, 3100.00, 3500.00, 3800.00, 4300.00, 700.00, 680.00, 660.00, 640.00, 620.00, 'N', '1', 'Y', 'E');

-- renal results
-- "M": the renal duplex form, on entry and on view.
INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID, Outpatient, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE, FixRate, Unrestricted, Active, SectionID) VALUES
  ('HS013', 'RENAL DUPLEX SCAN', 'M', 'HS', 3500.00, 4000.00, 3900.00, 3800.00, 3700.00, 3600.00, 3100.00, 3500.00, 3800.00, 4300.00, 700.00, 680.00, 660.00, 640.00, 620.00, 'N', '1', 'Y', 'E');

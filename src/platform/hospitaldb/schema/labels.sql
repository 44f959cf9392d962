-- The one row of each label-settings table: the captions of the result grids that read them,
-- and the list of the rights that the program tests. A new or upgraded database gets these
-- rows only where the table has none, so that a hospital's own captions and rights list are
-- never replaced. The label-settings windows and the user-rights window edit them.

-- The rights, by the number that each command of the program tests.
INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status)
SELECT r.itemid, r.Description, 'A' FROM (
  SELECT 1 AS itemid, 'ASSESSMENT ENTRY' AS Description UNION ALL SELECT 2, 'OUT-PATIENT REQUEST ENTRY'
  UNION ALL SELECT 3, 'IN-PATIENT REQUEST ENTRY' UNION ALL SELECT 4, 'DISCHARGE NOTICE' UNION ALL SELECT 5, 'PHARMACY REQUEST'
  UNION ALL SELECT 6, 'RESULT ENTRY' UNION ALL SELECT 7, 'RESULT INQUIRY' UNION ALL SELECT 8, 'REQUEST CANCELLATION'
  UNION ALL SELECT 9, 'CHARGE SLIP REPRINT' UNION ALL SELECT 10, 'PATIENT LEDGER' UNION ALL SELECT 11, 'CENSUS BY STATION'
  UNION ALL SELECT 12, 'ALL PATIENT CENSUS' UNION ALL SELECT 14, 'AUDIT AND INCOME REPORTS'
  UNION ALL SELECT 18, 'ASSESSMENT STATUS' UNION ALL SELECT 19, 'SAVE CHARGES WITHOUT SUPERVISOR') r
 WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHeartUserSettings);

-- carotid: the velocity grid's rows (seven vessels in each of its two blocks) and the B-mode
-- grid's rows.
INSERT INTO Cardio..tbHrt_Carotid_Normal (NormalID, PSV1, PSV2, PSV3, PSV4, PSV5, PSV6, PSV7, PSV8, PSV9, PSV10, PSV11, PSV12,
  PSV13, PSV14, Mode1, Mode2, Mode3, Mode4, Mode5, Mode6)
SELECT 1, 'Common Carotid Artery (prox)', '(mid)', 'Bulb', 'ICA (prox)', '(mid)', '(distal)', 'External Carotid Artery ( ECA)',
  'Vertebral (v0)', '(v1)', '(v2)', 'Vertebral Diameter', 'IC/CC', 'Subclavian Artery', 'Innominate Artery',
  'Intima Media Tickness - CCA', 'Plaque Location', 'Plaque Morphology', 'Plaque Surface', 'Vessel Wall', 'Other Findings'
 WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Carotid_Normal);

-- lower-limb arterial: the segments of the duplex grid.
INSERT INTO Cardio..tbHrt_ArterialLower_Normal (DopplerSignal1, DopplerSignal2, DopplerSignal3, DopplerSignal4, DopplerSignal5,
  DopplerSignal6, DopplerSignal7, DopplerSignal8, DopplerSignal9, DopplerSignal10, DopplerSignal11, DopplerSignal12,
  DopplerSignal13, DopplerSignal14, DopplerSignal15, DopplerSignal16, DopplerSignal17, DopplerSignal18, DopplerSignal19,
  DopplerSignal20, DopplerSignal21, DopplerSignal22)
SELECT 'Common Iliac Artery', 'External Iliac Artery', 'Distal External Illiac Artery', 'Common Femoral Artery', 'Deep Femoral Artery',
  'Superficial Femoral Artery-Proximal', 'Mid', 'Distal', 'Popliteal Artery ', 'Tibioperoneal Trunk',
  'Posterior Tbial Artery-Proximal', 'Mid', 'Distal', 'Peroneal Artery', 'Anterior Tibial-Proximal', 'Mid', 'Distal',
  'Dorsalis Pedis Artery', 'Graft Inflow', 'Graft Body', 'Graft Outflow', 'Ankle-Brachial Index'
 WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_ArterialLower_Normal);

-- lower-limb venous: the Doppler signals over the grid's column pairs and the flow
-- characteristics of its rows.
INSERT INTO Cardio..tbHrt_VenousLower_Normal (DopplerSignal1, DopplerSignal2, DopplerSignal3, DopplerSignal4, DopplerSignal5,
  DopplerSignal6, DopplerSignal7, DopplerSignal8, DopplerSignal9, DopplerSignal10, DopplerSignal11, DopplerSignal12,
  Char1, Char2, Char3, Char4, Char5, Char6)
SELECT 'EIV', 'CFV', 'SFJ', 'GSV', 'PFV', 'FV P', 'FV M', 'FV D', 'POP', 'PTV', 'PER', 'SSV',
  'Spontaneous', 'Phasic', 'Augmented', 'Competent', 'Non-pulsative', 'Compressible'
 WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_VenousLower_Normal);

-- renal: the dimensions over both grids, the renal artery segments, the parenchyma and the sizes.
INSERT INTO Cardio..tbHrt_Renal_Normal (Dimension1, Dimension2, Dimension3, Dimension4, Artery1, Artery2, Artery3, Artery4,
  Paren1, Paren2, Paren3, Size1, Size2, Size3, Size4)
SELECT 'PSV', 'EDV', 'RI', 'RAR', 'Origin', 'Proximal', 'Mid', 'Distal', 'Upper Pole', 'Mid Pole', 'Lower Pole',
  'Length', 'Width', 'Thickness', 'Cortex'
 WHERE NOT EXISTS (SELECT 1 FROM Cardio..tbHrt_Renal_Normal);

-- The one row of each label-settings table: the captions of the result grids that read them.
-- A new or upgraded database gets a row only where the table has none, so that a hospital's
-- own captions are never replaced. The label-settings windows edit them.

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

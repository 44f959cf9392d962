#pragma once
#include "support/EnterWalk.h"

namespace cardio::test {

// What Enter does in the boxes of the registered forms, as each form's description gives it;
// the first row that names a form and a box holds. A box no row names moves on.
inline const QList<EnterOfAControl> kEnterOfTheForms{
    {".*", "txtDoctorId|txtReaderId|txtRequestingID|txtCardioFellowID", EnterDoes::Own,
     "Enter in a code box looks the doctor up (a code not found opens the pick list)"},
    {"frmEchoCardio.*|frmEcho_CardiosonogramVer1|frmEchoPedia|frmElectroCardio|frmECG_KNTB|frmECG_ZRVL|frmStress|frmTreadMill",
     "txtDoctor|txtReader", EnterDoes::Own, "Enter in the name box looks the doctor up by the name typed"},
    {"frmTavoro(RenalArtery|ABDAorta|CarotidDS|ABI|LowerExtremities|UpperExtremities|VenousLower|VenousUpper)", ".*",
     EnterDoes::StaysPut, "the second-site forms handle no keys of their own: Enter does not move to the next box"},
    {"frmECG_TBLZ|frmElectroCardiography_VOKT", "Result\\(\\d+\\)", EnterDoes::MovesOn,
     "Enter moves the focus on only from the result boxes"},
    {"frmECG_TBLZ|frmElectroCardiography_VOKT", ".*", EnterDoes::StaysPut, "the other boxes keep the focus"},
    {"frm2DEchoVer[5-9]", "Result\\(\\d+\\)", EnterDoes::MovesOn, "Enter in a Result box moves to the next field"},
    {"frm2DEchoVer[89]", "txtResult\\(\\d+\\)", EnterDoes::MovesOn, "Enter in a txtResult box moves to the next field"},
    {"frm2DEchoVer[1-9]", ".*", EnterDoes::StaysPut,
     "the forms add no key handling of their own: Enter moves on only where a box handles it"},
    {"frmAnkle", "txtPressure[12]|txtRightAnkle|txtLeftAnkle|txtHighArm[12]|txtABI[12]", EnterDoes::MovesOn,
     "Enter in the eight panel boxes moves to the next box"},
    {"frmAnkle", ".*", EnterDoes::StaysPut, "Enter in a box without a handler of its own does nothing"},
    {"frmAnkle_Ver2", ".*", EnterDoes::StaysPut, "in every other box Enter does nothing"},
    {"frmABI", ".*", EnterDoes::StaysPut, "in every other box the form does nothing with Enter"},
    {"frmAnkle_Brachial", ".*", EnterDoes::StaysPut, "Enter in a box without a handler of its own does nothing"},
    {"frmTREADMILLSTRESSTEST_QRN", ".*", EnterDoes::StaysPut,
     "the form does not preview its controls' keys (the implementer's choice): only the grid entry boxes and code boxes act"},
    {"frmCarotidDuplex_Ver2|frmCarotidDuplex_VOKT", "txtResult\\(\\d+\\)", EnterDoes::MovesOn,
     "Enter in a velocity box moves to the next one"},
    {"frmCarotidDuplex_Ver2|frmCarotidDuplex_VOKT", ".*", EnterDoes::StaysPut,
     "the form does not preview its controls' keys: its own Enter acts only while the form itself holds the focus"},
    {"frmCarotidDuplex|frmArterialLower|frmArterialLower_Ver2", ".*", EnterDoes::StaysPut,
     "the form does not preview its controls' keys: Enter in the entry boxes and the code boxes is handled by those boxes"},
    {"frmTreadmillStressEcho|frmDobutamineStressEcho",
     "txtLVIDed|txtLVIDes|txtLVed|txtLVes|txtFS|txtEF|txtCardiac|txtOutput|txtAorta|txtLA|txtRVID|txtRA|txtIVSTed|txtIVSTes|"
     "txtPLWTed|txtPLWTes|txtEPSS|txtAoVMean|txtAoVOrifice|txtMvMean|txtMvOrifice|txtPlanimetry|txtPHT|txtRvSystolic|"
     "txtPaDiastolic|txtHeartRate|txtStudies|txtMode|txtColor|txtContrast|txtStress|txtTrans",
     EnterDoes::MovesOn, "Enter moves on only in the 32 measurement and studies-performed boxes of the measurement panel"},
    {"frmTreadmillStressEcho|frmDobutamineStressEcho|frmStressEcho_VOKT", ".*", EnterDoes::StaysPut,
     "the form does not preview keys: in the other boxes Enter has no rule"},
    {"frmHolter", "Result\\(\\d+\\)", EnterDoes::MovesOn, "Enter in a result box moves the focus to the next control"},
    {"frmCardiac", "txtHookUpDate|txtStartTime|txtRecordNo|txtIndications|txtMedications|txtInterpret", EnterDoes::MovesOn,
     "Enter in any of the six result boxes moves the focus on"},
    {"frmABP",
     "txtMedications|txtAverage|txtFastest|txtActivity\\([01]\\)|txtSlowest|txtSa_Long|txtSa_No|txtPr_Interval|txtAv_ratio|"
     "txtAv_long|txtNo_Beat|txtLong_dur|txtRate|txtNo_Episodes|txtLown|txtBasis|txtCoupling|txtMorphology|txtMor_Long|"
     "txtPol_Long|txtElevation|txtEle_Time|txtEle_Dur|txtEle_Symp|txtDepression|txtDep_Time|txtDep_Dur|txtDep_Symp|"
     "txtSymptomatic|txtAsymptomatic|txtOther_Symptoms|txtConclusion",
     EnterDoes::MovesOn, "Enter in a box with events sends a Tab; the recording boxes have none"},
    {"frmRenalArtery|frmRenal|frmAbdominalAorta", ".*", EnterDoes::StaysPut,
     "the forms do not preview their controls' keys: Enter typed in a box moves nowhere unless the box's own handler says so"},
    {"frmVenousLower|frmVenousCompression|frmVenousDuplexLower|frmVenousDuplexUpper|frmVenousDuplexScan|frmVenous_DuplexUpper|"
     "frmVenousThrombosis",
     ".*", EnterDoes::StaysPut, "the forms do not see keys before their controls: Enter moves on only in the grid's entry box"},
    {"frm2DEchoPedia_VOKT", "Result\\(\\d+\\)", EnterDoes::MovesOn, "Enter in any Result box moves the focus to the next control"},
    {"frmECHOCARDIOGRAM_QRN|frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN|frm2DEchoPedia_VOKT|frmWKT_ECG|frmVelmiro_EEG", ".*", EnterDoes::StaysPut,
     "the forms do not preview keys: no other control reacts to Enter"},
    {"frmECG_KNTB|frmECG_ZRVL|frmElectroCardio|frm2DEcho_KWN", ".*", EnterDoes::StaysPut,
     "the single-procedure forms and the grid-entry echo form have no Enter handling beyond their look-ups"},
    {"frmExamECG_Qestan", ".*", EnterDoes::StaysPut, "no box of this form moves the focus on by itself"},
    {"frmCarotid_Duplex|frmArterialLowerNRX", ".*", EnterDoes::StaysPut,
     "neither form previews keys: Enter moves on only where the box's own key handler does so"},
    {"frmArterialDuplexLower", "txtPressure[12]|txtRightAnkle|txtLeftAnkle|txtHighArm[12]|txtABI[12]", EnterDoes::MovesOn,
     "Enter in any of the eight index boxes moves the focus to the next box"},
    {"frmArterialDuplex|frmArterial_DuplexUpper|frmArterialDuplexUpper|frmArterialDuplexLower|frmVenousArterial", ".*",
     EnterDoes::StaysPut, "the windows do not preview their controls' keys: Enter acts in a box only where it has a handler of its own"},
    {"frmDobuStressEcho|frmExerciseStressEcho", "txtPhysicianID", EnterDoes::Own, "Enter in the code box runs that physician's picker"},
    {"frmDobuStressEcho|frmExerciseStressEcho",
     "txtLVIDed|txtLVIDes|txtLVed|txtLVes|txtFS|txtEF|txtCardiac|txtOutput|txtSV|txtCO|txtAorta|txtLA|txtRVID|txtRA|txtIVSTed|"
     "txtIVSTes|txtPLWTed|txtPLWTes|txtEPSS|txtgHT|txtAoVMean|txtAoVOrifice|txtMvMean|txtMvOrifice|txtPlanimetry|txtPHT|"
     "txtRvSystolic|txtPaDiastolic|txtHeartRate|txtAV|txtPA",
     EnterDoes::MovesOn, "Enter in any of the 31 result boxes of the \"M-Mode\" tab moves the focus to the next control"},
    {"frmDobuStressEcho|frmExerciseStressEcho|frmTreadMillStress|frmTreadmillExam", ".*", EnterDoes::StaysPut,
     "every other key, Enter included, is the focused control's own: the form does not see keys before its controls"},
    {"frmHolter|frm24HourHolter|frm24HourBP|frmABPM|frm24Holter_QRN|frm_24HourABPM_QRN|frmCardiac|frmABP", ".*", EnterDoes::StaysPut,
     "in the monitoring forms Enter moves to the next field only in the controls their descriptions name"},
};

} // namespace cardio::test

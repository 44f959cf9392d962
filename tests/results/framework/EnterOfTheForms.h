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
};

} // namespace cardio::test

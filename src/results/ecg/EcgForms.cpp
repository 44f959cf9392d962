/*
 * Connects the window names of the ECG result forms with their classes, so that the result-form
 * factory can create a form from its name. The class is a template argument, which is why each
 * form's header is included here. A new ECG form needs both its include and a line in
 * registerEcgForms(), and the function has to run before a form is requested by name.
 */
#include "results/ecg/EcgForms.h"
#include "results/ecg/frmAddECG.h"
#include "results/ecg/frmAddECGLead.h"
#include "results/ecg/frmAddECGVer1.h"
#include "results/ecg/frmAddECGVer2.h"
#include "results/ecg/frmAddECG_Ver2.h"
#include "results/ecg/frmECG.h"
#include "results/ecg/frmECG_KNTB.h"
#include "results/ecg/frmECG_QRN.h"
#include "results/ecg/frmECG_ZRVL.h"
#include "results/ecg/frmECG_XVRD.h"
#include "results/ecg/frmElectroCardio.h"
#include "results/ecg/frmElectrocardiographic.h"
#include "results/ecg/frmExamECG_Qestan.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::ecg {

void registerEcgForms()
{
    ResultForms::addWindow<frmAddECG>(QStringLiteral("frmAddECG"));
    // This name and the next differ only by an underscore but open different classes, with their
    // own measurements, editor and command steps.
    ResultForms::addWindow<frmAddECGVer2>(QStringLiteral("frmAddECGVer2"));
    ResultForms::addWindow<frmAddECG_Ver2>(QStringLiteral("frmAddECG_Ver2"));
    ResultForms::addWindow<frmECG_XVRD>(QStringLiteral("frmECG_XVRD"));
    ResultForms::addWindow<frmECG_QRN>(QStringLiteral("frmECG_QRN"));
    ResultForms::addWindow<frmAddECGVer1>(QStringLiteral("frmAddECGVer1"));
    ResultForms::addWindow<frmAddECGLead>(QStringLiteral("frmAddECGLead"));
    ResultForms::addWindow<frmECG>(QStringLiteral("frmECG"));
    ResultForms::addWindow<frmECG_KNTB>(QStringLiteral("frmECG_KNTB"));
    ResultForms::addWindow<frmECG_ZRVL>(QStringLiteral("frmECG_ZRVL"));
    ResultForms::addWindow<frmElectroCardio>(QStringLiteral("frmElectroCardio"));
    ResultForms::addWindow<frmElectrocardiographic>(QStringLiteral("frmElectrocardiographic"));
    ResultForms::addWindow<frmExamECG_Qestan>(QStringLiteral("frmExamECG_Qestan"));
}

} // namespace cardio::results::ecg

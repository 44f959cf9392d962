#include "results/carotid/CarotidForms.h"
#include "records/ResultForms.h"
#include "results/carotid/frmCarotid.h"
#include "results/carotid/frmCarotidDuplexExam.h"
#include "results/carotid/frmCarotidExam.h"
#include "results/carotid/frmCarotidNormal.h"
#include "results/carotid/frmCarotidVer1.h"
#include "results/carotid/frmCerebro.h"
#include "results/carotid/frmTranscranial.h"

namespace cardio::results::carotid {

void registerCarotidForms()
{
    ResultForms::addWindow<frmCarotid>(QStringLiteral("frmCarotid"));
    ResultForms::addWindow<frmCerebro>(QStringLiteral("frmCerebro"));
    ResultForms::addWindow<frmTranscranial>(QStringLiteral("frmTranscranial"));
    ResultForms::addWindow<frmCarotidVer1>(QStringLiteral("frmCarotidVer1"));
    ResultForms::addWindow<frmCarotidNormal>(QStringLiteral("frmCarotidNormal"));
    ResultForms::addWindow<frmCarotidExam>(QStringLiteral("frmCarotidExam"));
    ResultForms::addWindow<frmCarotidDuplexExam>(QStringLiteral("frmCarotidDuplexExam"));
}

} // namespace cardio::results::carotid

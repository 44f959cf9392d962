#include "results/carotid/CarotidForms.h"
#include "records/ResultForms.h"
#include "results/carotid/CarotidDuplexForms.h"
#include "results/carotid/frmCarotid.h"
#include "results/carotid/frmCarotidDuplex.h"
#include "results/carotid/frmCarotidDuplexExam.h"
#include "results/carotid/frmCarotidExam.h"
#include "results/carotid/frmCarotidNormal.h"
#include "results/carotid/frmCarotidVer1.h"
#include "results/carotid/frmCarotid_Duplex.h"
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
    ResultForms::addWindow<frmCarotidDuplex>(QStringLiteral("frmCarotidDuplex"));
    ResultForms::addWindow<frmCarotidDuplex_Ver2>(QStringLiteral("frmCarotidDuplex_Ver2"));
    ResultForms::addWindow<frmCarotid_Duplex>(QStringLiteral("frmCarotid_Duplex"));
    // Both carotid duplex forms write one table, each box of its own layout to the same
    // numbered columns: a result saved on the default form (its check list is stored) reopens
    // there, also where the site form is dispatched.
    ResultForms::add(QStringLiteral("frmCarotidDuplex_VOKT"), [](const ResultFormOpening& o, QWidget* owner) {
        if (o.ShowRecord && savedOnDefaultForm(o.PatRequestNum))
            return ResultForms::windowFactory<frmCarotidDuplex_Ver2>()(o, owner);
        return ResultForms::windowFactory<frmCarotidDuplex_VOKT>()(o, owner);
    });
}

} // namespace cardio::results::carotid

#include "results/stress/StressForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/stress/TreadmillData.h"
#include "results/stress/frmTreadMill.h"
#include "results/stress/frmTreadMillStress.h"
#include "results/stress/frmTreadmillExam.h"
#include "results/stress/frmTreadMill_Ver2.h"
#include "shared/Connections.h"

namespace cardio::results::stress {

namespace {

// A saved treadmill result opens in the generation that saved it, whichever the opener
// names: the two number their stages differently, and the other would show and re-save
// them shifted. A row that does not say opens in the form named.
ResultFormFactory treadmill(bool firstVersion)
{
    return [firstVersion](const ResultFormOpening& opening, QWidget* owner) {
        bool first = firstVersion;
        if (opening.ShowRecord) {
            const QString saved = savedGeneration(sharedConnection(), opening.PatRequestNum);
            if (saved == QLatin1String("1") || saved == QLatin1String("2"))
                first = saved == QLatin1String("1");
        }
        return first ? ResultForms::windowFactory<frmTreadMill>()(opening, owner)
                     : ResultForms::windowFactory<frmTreadMill_Ver2>()(opening, owner);
    };
}

} // namespace

void registerStressForms()
{
    ResultForms::add(QStringLiteral("frmTreadMill_Ver2"), treadmill(false));
    ResultForms::add(QStringLiteral("frmTreadMill"), treadmill(true));
    ResultForms::addWindow<frmTreadMillStress>(QStringLiteral("frmTreadMillStress"));
    ResultForms::addWindow<frmTreadmillExam>(QStringLiteral("frmTreadmillExam"));
}

} // namespace cardio::results::stress

#include "results/stress/StressForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/stress/TreadmillData.h"
#include "results/stress/frmStress.h"
#include "results/stress/frmStressTest.h"
#include "results/stress/frmTreadMill.h"
#include "results/stress/frmTreadMillStress.h"
#include "results/stress/frmTreadmillExam.h"
#include "results/stress/frmTreadMill_Ver2.h"
#include "shared/Connections.h"

namespace cardio::results::stress {

namespace {

// A saved treadmill result opens in the generation that saved it, whichever the opener
// names: each numbers its stages its own way, and another would show and re-save them
// shifted. A row that does not say opens in the form named.
ResultFormFactory treadmill(const ResultFormFactory& named)
{
    return [named](const ResultFormOpening& opening, QWidget* owner) {
        const QString saved = opening.ShowRecord ? savedGeneration(sharedConnection(), opening.PatRequestNum) : QString();
        if (saved == QLatin1String("S"))
            return ResultForms::windowFactory<frmStressTestVer1>()(opening, owner);
        if (saved == QLatin1String("1"))
            return ResultForms::windowFactory<frmTreadMill>()(opening, owner);
        if (saved == QLatin1String("2"))
            return ResultForms::windowFactory<frmTreadMill_Ver2>()(opening, owner);
        return named(opening, owner);
    };
}

} // namespace

void registerStressForms()
{
    ResultForms::add(QStringLiteral("frmTreadMill_Ver2"), treadmill(ResultForms::windowFactory<frmTreadMill_Ver2>()));
    ResultForms::add(QStringLiteral("frmTreadMill"), treadmill(ResultForms::windowFactory<frmTreadMill>()));
    ResultForms::add(QStringLiteral("frmStressTestVer1"), treadmill(ResultForms::windowFactory<frmStressTestVer1>()));
    ResultForms::addWindow<frmStressTest>(QStringLiteral("frmStressTest"));
    ResultForms::addWindow<frmStress>(QStringLiteral("frmStress"));
    ResultForms::addWindow<frmTreadMillStress>(QStringLiteral("frmTreadMillStress"));
    ResultForms::addWindow<frmTreadmillExam>(QStringLiteral("frmTreadmillExam"));
}

} // namespace cardio::results::stress

#pragma once
#include <QList>
#include <QString>

namespace cardio::results::stress {

// The fixed texts of one stage row of a protocol grid.
struct StageText {
    QString speed, grade, oxygen, workload, functionalClass;
};

// A protocol's stage rows on one generation of the treadmill forms.
struct StageTable {
    QList<StageText> stages;
    int lastOpenRow = 0;   // the stage rows below it are closed to typing
};

// A treadmill protocol: its tab, its stored code, its report and the stage texts that each
// form shows (the version-2 form numbers stages from 1, the first version from 0; the
// treadmill stress test form has its own tabs, names and stage texts).
struct TreadmillProtocol {
    int index = 0;
    QString tab;
    QString code;
    QString report;
    QString title;
    StageTable version2;
    StageTable firstVersion;
    QString stressTab;
    QString stressName;   // saved and printed with the result
    StageTable stress;
};

// The five protocols in tab order: Neptet, Kattus, modified Naughton, Bruce, modified Bruce.
const QList<TreadmillProtocol>& treadmillProtocols();
// The protocol of a stored code "0" to "4"; null for any other text.
const TreadmillProtocol* protocolOfCode(const QString& code);
// A tab caption without its access-key ampersand.
QString withoutAccessKey(const QString& caption);

} // namespace cardio::results::stress

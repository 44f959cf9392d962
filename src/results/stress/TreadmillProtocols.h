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
    int firstRow = 3;      // the grid row of the first stage
    int rows = 0, cols = 0;   // the grid's own size (0: the form's)
};

// A treadmill protocol: its tab, its stored code, its report and the stage texts that each
// form shows (the version-2 form numbers stages from 1, the first version from 0; the
// treadmill stress test form has its own tabs, names and stage texts; the two site forms
// have their own stage texts and report).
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
    QString siteReport{};
    StageTable site{};
    StageTable siteFirst{};   // the site form's first version
    // The protocol-menu stress test form: the menu's code, the window caption, the report
    // and its title, and the stages from grid row 4.
    QString menuCode{}, menuCaption{}, menuReport{}, menuTitle{};
    StageTable menu{};
};

// The five protocols in tab order: Neptet, Kattus, modified Naughton, Bruce, modified Bruce.
const QList<TreadmillProtocol>& treadmillProtocols();
// The protocol of a stored code "0" to "4"; null for any other text.
const TreadmillProtocol* protocolOfCode(const QString& code);
// The protocol of a protocol-menu code, compared exactly; null for any other text.
const TreadmillProtocol* protocolOfMenuCode(const QString& code);
} // namespace cardio::results::stress

// The numbered-results forms of site BLV: vascular and dialysis-access duplex scans.
#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

namespace {

const QString kPart1 = QStringLiteral("PART1");

// The template's hidden check box, the one element of the check-box array on most forms.
CheckGroup hiddenCheck()
{
    return {kPart1, QString(), {QStringLiteral("Check1")}, 1, false};
}

NumberedDeclaration blv(const char* name, const char* caption, const char* report, const char* reportCaption)
{
    NumberedDeclaration d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromLatin1(caption);
    d.site = Site::Blv;
    d.reportFile = QString::fromLatin1(report);
    d.reportCaption = QString::fromLatin1(reportCaption);
    return d;
}

NumberedDeclaration abdominalAorta()
{
    NumberedDeclaration d = blv("frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN", "ABDOMINAL AORTA DUPLEX SCAN",
                                "ResultBLV_ABDOMINAL_AORTA_DUPLEX_SCAN.rpt", "ABDOMINAL AORTA DUPLEX SCAN");
    const QString velocity = QStringLiteral(" Peak Systolic  Velocity (cm/sec)");
    const QString waveform = QStringLiteral("Waveform Pattern");
    BoxTable aorta{kPart1, QString(), QStringLiteral(" Abdominal Aorta Segments"),
                   {velocity, waveform, QStringLiteral("Antero-posterior diameter"), QStringLiteral("Cross-sectional  diameter")},
                   numberedRows({" Proximal", " Suprarenal", " Infrarenal", " Distal"}, 4),
                   {{QString(), 2}, {QStringLiteral("Measurements (cm)"), 2}}};
    BoxTable branches{kPart1, QString(), QStringLiteral("Branches of the Aorta"), {velocity, waveform},
                      numberedRows({" Celiac Artery", " Superior mesenteric Artery", " Right Renal Artery origin",
                                    " Left Renal Artery origin", " Right Common Iliac Artery", " Left Common Iliac Artery"},
                                   2, 17)};
    d.tables = {aorta, branches};
    d.checks = {hiddenCheck()};
    return d;
}

NumberedDeclaration arterialUpper()
{
    NumberedDeclaration d = blv("frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_ARTERIAL_DUPLEX_SCAN_UPPER.rpt", "Arterial Duplex Scan");
    const QString velocity = QStringLiteral("Peak Sytolic Velocity (cm/s)");
    const QString waveform = QStringLiteral("Waveform");
    d.tables = {{kPart1, QStringLiteral("ARTERIAL DUPLEX SCAN (Upper Extremity)"), QString(), {velocity, waveform, velocity, waveform},
                 numberedRows({" SUBCLAVIAN", " AXILLARY", " BRACHIAL  Proximal", " BRACHIAL  Mid", " BRACHIAL  Distal",
                               " RADIAL  Proximal", " RADIAL  Mid", " RADIAL  Distal", " ULNAR  Proximal", " ULNAR  Mid",
                               " ULNAR  Distal"},
                              4),
                 {{QStringLiteral("RIGHT"), 2}, {QStringLiteral("LEFT"), 2}}}};
    d.checks = {hiddenCheck()};
    return d;
}

NumberedDeclaration arterialLower()
{
    NumberedDeclaration d = blv("frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_ARTERIAL_DUPLEX_SCAN_LOWER.rpt", "ARTERIAL DUPLEX SCAN LOWER");
    const QStringList side{QStringLiteral(" Peak Sytolic Velocity (cm/s)"), QStringLiteral("Waveform"), QStringLiteral("Stenosis")};
    d.tables = {{kPart1, QStringLiteral("ARTERIAL DUPLEX SCAN (Lower Extremity)"), QString(), side + side,
                 numberedRows({" Distal external iliac", " Common femoral", " Deep femoral", " Superficial Femoral  Proximal",
                               " Superficial Femoral  Mid", " Superficial Femoral  Distal", "Popliteal  Proximal",
                               "Popliteal  Distal", " Tibio-peroneal trunk", " Posterior tibial  Proximal",
                               " Posterior tibial  Mid", " Posterior tibial  Distal", " Peroneal ", " Anterior tibial  Proximal",
                               " Anterior tibial  Mid", " Anterior tibial  Distal", " Dorsalis pedis"},
                              6),
                 {{QStringLiteral("RIGHT"), 3}, {QStringLiteral("LEFT"), 3}}}};
    d.checks = {hiddenCheck()};
    return d;
}

} // namespace

const QList<NumberedDeclaration>& blvForms()
{
    static const QList<NumberedDeclaration> forms{abdominalAorta(), arterialUpper(), arterialLower()};
    return forms;
}

} // namespace cardio::results::numbered

// The numbered-results forms of site ZEPKO: arterial and venous duplex scans and the
// ankle-brachial index.
#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

namespace {

const QString kPart1 = QStringLiteral("PART1");

NumberedDeclaration zepko(const char* name, const char* caption, const char* report, const char* reportCaption,
                          const char* keyLetter = "")
{
    NumberedDeclaration d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromLatin1(caption);
    d.site = Site::Zepko;
    d.keyLetter = QString::fromLatin1(keyLetter);
    d.reportFile = QString::fromLatin1(report);
    d.reportCaption = QString::fromLatin1(reportCaption);
    return d;
}

QStringList twice(const QStringList& columns) { return columns + columns; }

NumberedDeclaration venousUpper()
{
    NumberedDeclaration d = zepko("frmTavoroVenousUpper", "Venous Upper", "Result_TavoroVenousUpper.rpt",
                                  "PERIPHERAL VENOUS DUPLEX SCAN (Upper Extremity)", "U");
    const QString indication = QStringLiteral("Clinical Diagnosis/Indication:");
    const QStringList veins{"Internal Jugular", "Sub- clavian", "Axillary", "Brachial", "Cephalic", "Basilic"};
    d.tables = {{kPart1, indication, QString(), {}, {{QString(), {1}}}},
                {kPart1, indication, QStringLiteral("Doppler Signal"), twice(veins),
                 numberedRows({" Spontaneous", " Phasic", " Augmented", " Competent", " Compressibility"}, 12, 2),
                 {{QStringLiteral("RIGHT"), 6}, {QStringLiteral("LEFT"), 6}}}};
    d.checks = {{kPart1, QStringLiteral("INTERPRETATION"),
                 {"No evidence of Deep Venous Thrombosis (DVT)", "DVT", "DVI", "SVT", "SVI", "VI", " Rheologic stasis",
                  "Thrombosed varicosities", "Non-Thrombosed Varicosities", "AV fistula", "Venous Hypertension",
                  "Lymphedema/Tissue edema"},
                 2, true, {0, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72}}};
    return d;
}

} // namespace

const QList<NumberedDeclaration>& zepkoForms()
{
    static const QList<NumberedDeclaration> forms{venousUpper()};
    return forms;
}

} // namespace cardio::results::numbered

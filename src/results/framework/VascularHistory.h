#pragma once
#include "results/framework/Binding.h"

#include <QStringList>

namespace cardio::results {

// The history and current-symptoms check list of the vascular duplex forms: the history boxes,
// then the symptoms from box kFirstVascularSymptom.
inline const QStringList& vascularHistoryChecks()
{
    static const QStringList checks{"Diabetes",
                                    "Hypertension",
                                    "Hyperlipidemia",
                                    "Previous Vascular Surgery",
                                    "Stroke (TIA)",
                                    "Heart Disease",
                                    "High Fat Diet",
                                    "Cigarette/Tobacco User",
                                    "Sedentary",
                                    "Impotence",
                                    "Obesity",
                                    "Claudication (leg pain during walking which disappears with rest)",
                                    "Limb Hair Loss/Absence",
                                    "Skin color changes",
                                    "Numbness, Tingling",
                                    "Cold Hands or Feet",
                                    "Extremity Weakness",
                                    "Ulcerations",
                                    "Trophic Nails"};
    return checks;
}
inline constexpr int kFirstVascularSymptom = 11;
inline const QString kVascularHistoryHeading = QStringLiteral("HISTORY");
inline const QString kVascularSymptomsHeading = QStringLiteral("CURRENT SYMPTOMS");

// The check list's binding: a print shows it as the check list "VascularHistory", the history
// and the symptoms under their headings.
inline Binding vascularHistory(const QString& control, const QString& caption, const QString& column, Placement place)
{
    return printedAs(Binding::checkList(control, caption, column, vascularHistoryChecks(), std::move(place)), QStringLiteral("VascularHistory"),
                     {{0, kVascularHistoryHeading}, {kFirstVascularSymptom, kVascularSymptomsHeading}});
}

} // namespace cardio::results

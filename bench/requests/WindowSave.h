#pragma once
// A charge saved as the request window saves it (through its SaveOnce, on a station whose list of
// saves is kept in a settings file), and the data layer's save alone beside it.
#include "platform/database/SaveOnce.h"
#include "requests/ChargeSave.h"

#include <QSettings>
#include <memory>
#include <stdexcept>

namespace cardio::bench {

inline const db::SavingWindow& benchRequestWindow()
{
    static const db::SavingWindow window("the benchmarks' request window");
    return window;
}

// While it lives, the station of this thread keeps its list of saves in `file`, as the program
// keeps it in the station's settings.
class StationList {
public:
    explicit StationList(const QString& file)
    {
        db::UnconfirmedSaves::keepIn([file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); });
    }
    ~StationList() { db::UnconfirmedSaves::keepIn({}); }
    StationList(const StationList&) = delete;
    StationList& operator=(const StationList&) = delete;
};

// The in-patient request window: each save asks the station's list first, and is on it while
// its commit is out. A save that is not written now fails, with the window's sentence.
class RequestWindow {
public:
    requests::SavedCharge save(db::Connection& c, const requests::ChargeRequest& request)
    {
        db::SaveOnce<requests::SavedCharge>::Steps steps;
        steps.content = requests::chargeContent(request);
        steps.what = [&request](const requests::SavedCharge& charge) {
            return requests::savedChargeName(charge) + QStringLiteral(": ") + requests::chargeExams(request);
        };
        const auto outcome = m_saveOnce.save(c, steps, [&] { return requests::saveInpatientCharge(c, request, m_formType); });
        if (outcome.result != db::SaveOnce<requests::SavedCharge>::Result::Written)
            throw std::runtime_error("the save was not written: " + outcome.told.toStdString());
        return *outcome.saved;
    }

private:
    db::SaveOnce<requests::SavedCharge> m_saveOnce{benchRequestWindow()};
    QString m_formType;
};

// The data layer's save called without its window, under way as a window's save is, so that its
// commit goes out; the station's list is not asked first.
inline requests::SavedCharge saveBare(db::Connection& c, const requests::ChargeRequest& request, QString& formType)
{
    const db::SaveContent nothing;
    const db::UnconfirmedSaves::UnderWay underWay(&nothing, nothing, [](const std::any&) { return QStringLiteral("a benchmark's save"); });
    return requests::saveInpatientCharge(c, request, formType);
}

} // namespace cardio::bench

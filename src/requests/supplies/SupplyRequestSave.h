#pragma once
#include <QString>
#include <vector>

namespace cardio::db { class Connection; }
class clsDrugItem;

// Saving a pharmacy or central-supply request: one nurse log-book row per item and its
// stock-card posting, all in one transaction.
namespace cardio::requests {

// One complete row of the request grid, its cells as typed or filled.
struct SupplyRow {
    QString code, description, frequency, quantity, amount, remarks, flag;
};

struct SupplyRequest {
    QString kind;              // "PH" pharmacy, "CS" central supply
    QString location;          // the stock location of the kind
    QString hospNum, idNum, room;
    bool outpatient = false;   // the "OPD Patients" option at save time
    QString attendingDoctor;
    QString userCode;
    std::vector<SupplyRow> rows;
};

// Writes every row; the drug component posts the stock on the same connection. On any
// failure nothing stays written and the error is raised.
void saveSupplyRequest(db::Connection& connection, clsDrugItem& drug, const SupplyRequest& request);

} // namespace cardio::requests

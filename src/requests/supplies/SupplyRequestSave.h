#pragma once
#include "platform/database/SaveOnce.h"
#include <QString>
#include <vector>

namespace cardio::db { class Connection; }

// Saving a pharmacy or central-supply request: one nurse log-book row per item, all in one
// transaction. The request moves no stock: the stock moves when the item is issued.
namespace cardio::requests {

// One complete row of the request grid, its cells as typed or filled.
struct SupplyRow {
    QString code, description, frequency, quantity, amount, remarks, flag;
};

struct SupplyRequest {
    QString kind;              // "PH" pharmacy, "CS" central supply
    QString hospNum, idNum;
    bool outpatient = false;   // the "OPD Patients" option at save time
    QString attendingDoctor;
    QString userCode;
    std::vector<SupplyRow> rows;
};

// Writes every row, giving how many; on any failure nothing stays written and the error is
// raised (a commit not confirmed: db::SaveNotConfirmed<int>).
int saveSupplyRequest(db::Connection& connection, const SupplyRequest& request);
// What a save writes, each item a line of the patient's.
db::SaveContent supplyRequestContent(const SupplyRequest& request);

} // namespace cardio::requests

#include "requests/ChargeSave.h"
#include "requests/ChargeSlip.h"
#include "requests/assessment/AssessmentSave.h"
#include "shared/Globals.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <latch>
#include <thread>

using namespace cardio;
using namespace cardio::requests;

namespace {

class ChargeConcurrencyTest : public test::DatabaseTest {};

// Workstation w's request for its own admitted patient, at the given site, with one line per code.
ChargeRequest workstationCharge(int w, const QString& site, std::initializer_list<const char*> codes, const QString& exam)
{
    ChargeRequest request;
    request.patIdNum = request.idNumText = QStringLiteral("ADM%1").arg(w);
    request.hospNum = QStringLiteral("H%1").arg(w);
    request.doctorId = QStringLiteral("D001");
    request.doctor = QStringLiteral("SANTOS");
    request.userCode = QStringLiteral("W%1").arg(w);
    request.clientName = site;
    for (const char* code : codes)
        request.lines.push_back({QStringLiteral("HS"), QString::fromLatin1(code), exam, QStringLiteral("ROUTINE"),
                                 QStringLiteral("1"), QStringLiteral("100.00"), QStringLiteral("100.00"),
                                 QStringLiteral("HS"), {}, {}});
    return request;
}

// Workstations that save and print at the same moment: every request and slip number
// distinct, every row kept, and each workstation's print buffer holds its own slip only.
TEST_F(ChargeConcurrencyTest, SimultaneousSavesGetDistinctNumbersAndKeepEveryRow)
{
    constexpr int workstations = 6;
    constexpr int savesEach = 8;
    constexpr int linesEach = 3;
    gblRevenueID = QStringLiteral("HS");
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType) VALUES "
                                  "('EX1', 'ECHO', 'F'), ('EX2', 'ECG', 'A'), ('EX3', 'EEG', 'B')"));

    std::latch ready(workstations);
    std::vector<std::thread> threads;
    std::vector<QString> errors(workstations);
    std::vector<QString> lastSlip(workstations);
    for (int w = 0; w < workstations; ++w) {
        threads.emplace_back([&, w] {
            try {
                auto connection = openAnother();
                const ChargeRequest request = workstationCharge(w, QStringLiteral("DEMO"), {"EX1", "EX2", "EX3"}, QStringLiteral("EXAM"));
                ready.arrive_and_wait();
                for (int i = 0; i < savesEach; ++i) {
                    QString formType;
                    const SavedCharge saved = saveInpatientCharge(*connection, request, formType);
                    if (!prepareChargeSlip(*connection, saved.chargeSlip, {}, QStringLiteral("DEMO"), QStringLiteral("Reports"),
                                           QStringLiteral("WS%1").arg(w)))
                        throw db::DatabaseError(QStringLiteral("slip %1 has no lines").arg(saved.chargeSlip));
                    lastSlip[size_t(w)] = saved.chargeSlip;
                }
            } catch (const std::exception& e) {
                errors[size_t(w)] = QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    const int saves = workstations * savesEach;
    const int lines = saves * linesEach;
    auto count = [this](const char* sql) { return conn().scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtMaster"), lines);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT RequestNum) FROM Cardio..tbHrtMaster"), lines);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT Refnum) FROM Cardio..tbHrtMaster"), saves);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Billing..tbBillDailyBill"), lines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook"), lines);
    // Every slip holds the lines of one save: one patient, three lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT Refnum FROM Cardio..tbHrtMaster GROUP BY Refnum "
                    "HAVING COUNT(*) = 3 AND COUNT(DISTINCT Idnum) = 1) s"),
              saves);
    for (int w = 0; w < workstations; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip WHERE Workstation = ? AND ChargeSlipNo = ?"),
                                {QStringLiteral("WS%1").arg(w), lastSlip[size_t(w)]})
                      .toInt(),
                  linesEach);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip"), workstations * linesEach);
}

// At ZEPKO in-patient and out-patient requests and cash assessments drawn from several
// workstations at once: every slip of a series distinct, and the series row where they end.
TEST_F(ChargeConcurrencyTest, ZepkoSlipsOfRequestsAndAssessmentsNeverRepeat)
{
    constexpr int workstations = 6;
    constexpr int roundsEach = 6;
    gblRevenueID = QStringLiteral("HS");
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType) VALUES ('EX1', 'ECHO', 'F')"));
    conn().execute(QStringLiteral("INSERT INTO Clinical_Area..tbchargeslipsetup (Revenueid, IPDSlip, OPDSlip) VALUES ('HS', 40, 70)"));

    std::latch ready(workstations);
    std::vector<std::thread> threads;
    std::vector<QString> errors(workstations);
    std::vector<QStringList> inpatientSlips(workstations), outpatientSlips(workstations);
    for (int w = 0; w < workstations; ++w) {
        threads.emplace_back([&, w] {
            try {
                auto connection = openAnother();
                const ChargeRequest charge = workstationCharge(w, QStringLiteral("ZEPKO"), {"EX1"}, QStringLiteral("ECHO"));
                AssessmentRequest assessment;
                assessment.hospNum = charge.hospNum;
                assessment.idNum = QStringLiteral("CASH");
                assessment.doctorId = QStringLiteral("D001");
                assessment.userCode = charge.userCode;
                assessment.clientName = QStringLiteral("ZEPKO");
                assessment.lines = {{QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("ECHO"), QStringLiteral("1"),
                                     QStringLiteral("100.00"), {}, {}, {}}};
                ready.arrive_and_wait();
                for (int i = 0; i < roundsEach; ++i) {
                    QString formType;
                    inpatientSlips[size_t(w)] << saveInpatientCharge(*connection, charge, formType).chargeSlip;
                    outpatientSlips[size_t(w)] << saveOutpatientCharge(*connection, charge, formType).chargeSlip;
                    assessment.kind = i % 2 ? AssessmentKind::Outpatient : AssessmentKind::Inpatient;
                    (i % 2 ? outpatientSlips : inpatientSlips)[size_t(w)] << saveAssessment(*connection, assessment).number;
                }
            } catch (const std::exception& e) {
                errors[size_t(w)] = QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    QStringList inpatient, outpatient;
    for (int w = 0; w < workstations; ++w) {
        inpatient << inpatientSlips[size_t(w)];
        outpatient << outpatientSlips[size_t(w)];
    }
    // Each round draws a request of each kind and one assessment, every other one an out-patient's.
    const int inpatientDrawn = workstations * (roundsEach + roundsEach / 2);
    const int outpatientDrawn = inpatientDrawn;
    ASSERT_EQ(inpatient.size(), inpatientDrawn);
    ASSERT_EQ(outpatient.size(), outpatientDrawn);
    EXPECT_EQ(QSet<QString>(inpatient.begin(), inpatient.end()).size(), inpatientDrawn);
    EXPECT_EQ(QSet<QString>(outpatient.begin(), outpatient.end()).size(), outpatientDrawn);
    EXPECT_TRUE(inpatient.contains(QStringLiteral("HS41")) && inpatient.contains(QStringLiteral("HS%1").arg(40 + inpatientDrawn)));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT IPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 40 + inpatientDrawn);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT OPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 70 + outpatientDrawn);
}

} // namespace

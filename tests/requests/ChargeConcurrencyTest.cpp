#include "platform/database/Procedure.h"
#include "requests/ChargeSave.h"
#include "requests/ChargeSlip.h"
#include "requests/assessment/AssessmentSave.h"
#include "shared/Globals.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"

#include <QSet>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

using namespace cardio;
using namespace cardio::requests;

namespace {

class ChargeConcurrencyTest : public test::DatabaseTest {
protected:
    QSet<QString> column(const QString& sql)
    {
        QSet<QString> values;
        for (db::RecordSet rows = conn().openRecordset(sql); !rows.eof(); rows.moveNext())
            values.insert(rows.text(0));
        return values;
    }
};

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
            const test::SaveUnderWay underWay;   // this workstation's saves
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
    // No number lost either: the requests hold 1 to lines, the slips C1H to C<saves>H.
    QSet<QString> requestNums, slips;
    for (int n = 1; n <= lines; ++n)
        requestNums.insert(QString::number(n));
    for (int n = 1; n <= saves; ++n)
        slips.insert(QStringLiteral("C%1H").arg(n));
    EXPECT_EQ(column(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster")), requestNums);
    EXPECT_EQ(column(QStringLiteral("SELECT Refnum FROM Cardio..tbHrtMaster")), slips);
    EXPECT_EQ(column(QStringLiteral("SELECT RequestNum FROM Station..tbNurseLogBook")), requestNums);
    EXPECT_EQ(column(QStringLiteral("SELECT RefNum FROM Billing..tbBillDailyBill")), slips);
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

// Stands in for a procedure while it lives: the replacement gets the original to call.
class ProcedureHook {
public:
    ProcedureHook(const QString& name, std::function<db::RecordSet(const db::Procedure&, db::Connection&, const QVariantList&)> hook)
        : m_name(name), m_original(*db::ProcedureRegistry::instance().find(name))
    {
        db::ProcedureRegistry::instance().add(name, [original = m_original, hook](db::Connection& c, const QVariantList& a) {
            return hook(original, c, a);
        });
    }
    ~ProcedureHook() { db::ProcedureRegistry::instance().add(m_name, m_original); }
    ProcedureHook(const ProcedureHook&) = delete;
    ProcedureHook& operator=(const ProcedureHook&) = delete;

private:
    QString m_name;
    db::Procedure m_original;
};

// A save holds the counters only from its draw to its commit: while one workstation is still
// writing its lines, another saves whole, and the numbers go to the one that finished first.
// The server decides whether the quick save was held up: it may wait for no lock of the slow
// one's longer than its lock timeout, and fails then. The hand-off between the two waits on
// the other's step whatever the machine's pace; its bound only keeps a hang from lasting.
TEST_F(ChargeConcurrencyTest, AWorkstationStillWritingItsLinesHoldsUpNoOtherSave)
{
    gblRevenueID = QStringLiteral("HS");
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType) VALUES ('EX1', 'ECHO', 'F'), "
                                  "('EX2', 'ECG', 'A')"));
    auto quick = openAnother();
    quick->execute(QStringLiteral("SET lock_timeout = '5s'"));
    constexpr auto kHang = std::chrono::minutes(2);
    std::atomic<db::Connection*> slow{nullptr};   // opened on its own thread, as a connection must be
    std::mutex mutex;
    std::condition_variable changed;
    bool slowInside = false, slowDone = false, quickDone = false, slowHung = false;
    // The slow workstation stops at its second bill row until the other's save has ended.
    auto calls = std::make_shared<int>(0);
    ProcedureHook hook(QStringLiteral("Cardio..sp_addbill"), [&](const db::Procedure& addBill, db::Connection& c, const QVariantList& a) {
        if (&c == slow && ++*calls == 2) {
            std::unique_lock lock(mutex);
            slowInside = true;
            changed.notify_all();
            slowHung = !changed.wait_for(lock, kHang, [&] { return quickDone; });
        }
        return addBill(c, a);
    });

    SavedCharge slowSaved, quickSave;
    QString slowError, quickError;
    std::thread slowWorkstation([&] {
        const test::SaveUnderWay underWay;   // this workstation's saves
        try {
            auto connection = openAnother();
            slow = connection.get();
            QString formType;
            slowSaved = saveInpatientCharge(*connection, workstationCharge(1, QStringLiteral("DEMO"), {"EX1", "EX2"}, QStringLiteral("EXAM")),
                                            formType);
        } catch (const std::exception& e) {
            slowError = QString::fromUtf8(e.what());
        }
        std::lock_guard lock(mutex);
        slowDone = true;
        changed.notify_all();
    });
    bool stopped = false;
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, kHang, [&] { return slowInside || slowDone; })) << "the slow workstation hung";
        stopped = slowInside;
    }
    try {
        const test::SaveUnderWay underWay;   // this workstation's save
        QString formType;
        quickSave = saveInpatientCharge(*quick, workstationCharge(2, QStringLiteral("DEMO"), {"EX1"}, QStringLiteral("EXAM")), formType);
    } catch (const std::exception& e) {
        quickError = QString::fromUtf8(e.what());
    }
    {
        std::lock_guard lock(mutex);
        quickDone = true;
        changed.notify_all();
    }
    slowWorkstation.join();

    EXPECT_TRUE(stopped) << "the slow workstation never reached its second bill row";
    EXPECT_TRUE(quickError.isEmpty()) << "the quick save waited for the slow one: " << quickError.toStdString();
    EXPECT_FALSE(slowHung);
    EXPECT_TRUE(slowError.isEmpty()) << slowError.toStdString();
    EXPECT_EQ(quickSave.chargeSlip, QStringLiteral("C1H"));
    EXPECT_EQ(quickSave.requestNums, QStringList{QStringLiteral("1")});
    EXPECT_EQ(slowSaved.chargeSlip, QStringLiteral("C2H"));
    EXPECT_EQ(slowSaved.requestNums, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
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
            const test::SaveUnderWay underWay;   // this workstation's saves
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

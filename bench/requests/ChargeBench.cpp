// Pricing and saving a ten-line in-patient request on the embedded database.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cardio;

namespace {

constexpr int kLines = 10;

struct Hospital {
    QTemporaryDir folder;
    std::shared_ptr<db::Connection> connection;
    std::vector<HSExamRow> exams;

    Hospital()
    {
        db::ConnectionOptions options;
        options.folder = folder.path();
        connection = hospitaldb::openProgramDatabase(options);
        gblRevenueID = QStringLiteral("HS");
        for (int i = 0; i < kLines; ++i) {
            const QString code = QStringLiteral("BX%1").arg(i, 2, 10, QLatin1Char('0'));
            connection->execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RateA, RateH, HMORateA, "
                                               "ICURate, rateSD) VALUES (?, ?, 'A', ?, ?, ?, ?, ?)"),
                                {code, QStringLiteral("BENCH EXAM %1").arg(i), 400 + i, 380 + i, 390 + i, 500 + i, 300 + i});
            HSExamRow exam;
            exam.ResultCode = code;
            exam.HSExam = QStringLiteral("BENCH EXAM %1").arg(i);
            exam.RateA = 400 + i;
            exam.RateH = 380 + i;
            exams.push_back(exam);
        }
    }
};

// Every rule switched on, so that each line asks every pricing question.
requests::SiteRules everyRule()
{
    requests::SiteRules site;
    site.clientName = QStringLiteral("PYRN");
    site.isHMO = site.isRavendi = site.isAllowICURate = site.isAllowValidateSenior = site.isInterNationalRate = true;
    site.isHolidayToday = true;
    site.holidayRate = 10;
    return site;
}

void PriceAndSaveTenLines(benchmark::State& state)
{
    Hospital hospital;
    const QString admission = hospital.connection->scalar(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient")).toString();
    const QString room = hospital.connection->scalar(QStringLiteral("SELECT RoomID FROM Patient_Data..tbPatient WHERE IDNum = ?"),
                                                     {admission}).toString();
    requests::ChargeRates rates(*hospital.connection);
    const requests::SiteRules site = everyRule();
    for (auto _ : state) {
        requests::ChargeRequest request;
        request.patIdNum = request.idNumText = admission;
        request.hospNum = QStringLiteral("H0000001");
        request.doctorId = QStringLiteral("D003");
        request.doctor = QStringLiteral("GARCIA, ANA");
        request.room = room;
        request.userCode = QStringLiteral("BENCH");
        request.clientName = site.clientName;
        for (const HSExamRow& exam : hospital.exams) {
            const requests::ExamPrice price = requests::priceExam(rates, exam, {admission, admission, room, QStringLiteral("A")}, site);
            request.lines.push_back({QStringLiteral("HS"), exam.ResultCode, exam.HSExam, QStringLiteral("ROUTINE"), QStringLiteral("1"),
                                     price.unit, price.amount, QStringLiteral("HS"), {}, {}});
        }
        QString formType;
        const requests::SavedCharge saved = requests::saveInpatientCharge(*hospital.connection, request, formType);
        benchmark::DoNotOptimize(saved.chargeSlip);
    }
}
BENCHMARK(PriceAndSaveTenLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

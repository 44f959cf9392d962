#include "results/echo2d/GridEchoShell.h"
#include "platform/ui/Prompts.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::echo2d {

QString field(int position) { return QStringLiteral("Field%1").arg(position); }

RecordDeclaration gridRecord(const QString& table, const QString& procedure, const QStringList& columns, const QStringList& backticked)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns << RecordColumn{QStringLiteral("RequestNum")};
    d.arguments << RecordArgument::key();
    for (const QString& column : columns) {
        const bool date = column == QLatin1String("ResultDate");
        d.columns << RecordColumn{column, date ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (date ? RecordArgument::resultDate()
                             : RecordArgument::value(column, backticked.contains(column) ? ArgumentFormat::Backticks : ArgumentFormat::AsHeld));
    }
    return d;
}

ResultFormProfile gridFrame(const QString& caption, const RecordDeclaration& exam)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")},
                        {header::Reader, QStringLiteral("Cardiologist")},
                        {header::ResultDate, QStringLiteral("Test Date")}};
    p.logTail = {};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("txtComments");
    p.reportFile = QStringLiteral("Exam2DEcho.rpt");
    p.reportCaption = QStringLiteral("Echocardiography Report");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    // Enter in a header box moves on in every form of the frame, those that see their
    // controls' keys first and those that do not alike.
    p.headerEnter = ui::EnterRule::MovesOn;
    return p;
}

ResultFormProfile gridShell(const QString& caption, const RecordDeclaration& exam)
{
    ResultFormProfile p = gridFrame(caption, exam);
    p.cardioFellow = true;
    p.technicianList = true;
    p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Empty, LogValue::text(QStringLiteral("A"))};
    p.commands.verify = {Step::SupervisorVerify};
    p.commands.verifyCaption = QStringLiteral("Verify");
    p.fellowPicked = NameFormat::DrLastCommaFirst;
    return p;
}

ResultFormProfile vuqGridProfile(const QString& caption, const RecordDeclaration& exam, const QString& report)
{
    ResultFormProfile p = gridFrame(caption, exam);
    p.bindings << Binding::box(QStringLiteral("txtStudyNo"), QStringLiteral("Study No."), QStringLiteral("StudyNo"), Codec::AsTyped,
                               {header::Page});
    p.reportFile = report;
    return p;
}

QLineEdit* addPatientTypeBox(ResultForm* form, QLineEdit* beside)
{
    auto* box = new QLineEdit(QStringLiteral("ADULT"));
    box->setObjectName(QStringLiteral("cmbType"));
    // A bound header box stands in a row of its own, which takes the patient type after it.
    beside->parentWidget()->layout()->addWidget(box);
    requirePatientType(form, {form->cmdSave}, [box] { return box->text(); });
    return box;
}

void requirePatientType(ResultForm* form, const QList<QPushButton*>& buttons, std::function<QString()> type)
{
    for (QPushButton* button : buttons) {
        QObject::disconnect(button, nullptr, form, nullptr);
        ui::connectGuarded(button, &QPushButton::clicked, form, [form, button, type] {
            if (type().isEmpty()) {
                ui::Prompts::show(QStringLiteral("Please enter patient type."), QString());
                return;
            }
            button == form->cmdSave ? form->cmdSave_Click() : form->cmdPrint_Click();
        });
    }
}

} // namespace cardio::results::echo2d

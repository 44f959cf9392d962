/*
 * Supplies the common frame of the stress echo forms: a profile to start from, ready-made bindings
 * for the header, the narratives and the measurement columns, and the step that fills in the exam
 * name and phone number. The static builders need no form, so a profile can be put together before
 * the constructor takes it. Whether addPhone was called decides if loaded looks the patient up.
 */
#include "results/echo/StressEchoForm.h"
#include "platform/suite/clsPatient.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::echo {

// Only the result date is bound here, with an empty caption; every other box has to be added to
// the returned profile.
ResultFormProfile StressEchoForm::family(const QString& caption, const RecordDeclaration& exam)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.bindings << Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date);
    p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist};
    p.reportCaption = QStringLiteral("Echocardiography Report");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.commandRow = {.printCaption = QStringLiteral("P&rint / Save"), .cancelCaption = QStringLiteral("&Cancel")};
    return p;
}

QList<Binding> StressEchoForm::headerBoxes()
{
    QList<Binding> boxes;
    // The columns are named as in stressEchoRecord. The version-2 echo row has cfileno and tapeno
    // instead, so these boxes do not fit it.
    for (const auto& [control, caption, column] : QList<std::array<const char*, 3>>{{"txtHeight", "Height", "Height"},
                                                                                   {"txtWeight", "Weight", "Weight"},
                                                                                   {"txtFileNum", "File No.", "FileNum"},
                                                                                   {"txtTapeNum", "Tape No.", "TapeNum"}})
        boxes << Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                              {.page = header::Page});
    return boxes;
}

Binding StressEchoForm::narrative(const char* control, const char* caption, const char* column, const QString& page, Widget widget)
{
    Binding b = Binding::rich(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::PlainText,
                              {.page = page});
    // Replaces the widget that Binding::rich chose; the plain-text codec and the page stay the
    // same whichever widget is asked for.
    b.widget = widget;
    return b;
}

Binding StressEchoForm::clinical(const QString& caption, Codec codec)
{
    return Binding::rich(QStringLiteral("rtfClinical"), caption, QStringLiteral("ClinicalInfo"), codec, {.page = caption});
}

Placement StressEchoForm::inGroup(const QString& page, int group, int row, int place)
{
    // Each group takes two columns: group 1 has its results in column 2 and its normal values in
    // column 3. The place must be 0 or 1, since place 2 of group 0 would land on group 1.
    return {.page = page, .row = row, .column = 2 * group + place};
}

QList<Binding> StressEchoForm::groupHeadings(const QString& page, int group, const MeasureGroup& headings)
{
    QList<Binding> bindings{Binding::captionHeading(headings.captions, inGroup(page, group, 0, 0)),
                            Binding::heading(headings.results, inGroup(page, group, 0, 0))};
    // Without a heading the normals column gets no binding, but its number stays reserved, so
    // later groups do not move.
    if (!headings.normals.isEmpty())
        bindings << Binding::heading(headings.normals, inGroup(page, group, 0, 1));
    return bindings;
}

Binding StressEchoForm::stressTest(const QString& page)
{
    return narrative("rtfStressTest", "EXERCISE STRESS TEST", "StressTest", page);
}

QString StressEchoForm::stressTestSentence()
{
    // The runs of blanks are gaps to be filled in: protocol, workload, duration, BP and HR.
    return QStringLiteral(
        "The patient underwent treadmill exercise stress test using       protocol with a maximum workload of        mets and with a "
        "total exercise duration of      . The peak BP and HR attained were     mmHg and      bpm, respectively. Continuous ECG "
        "monitoring showed ");
}

StressEchoForm::StressEchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent) {}

// Has to run before loaded for the number to be shown; until then txtPhoneNum is null.
void StressEchoForm::addPhone(const QString& page)
{
    txtPhoneNum = addBox(page, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone No."), true);
}

void StressEchoForm::loaded()
{
    txtExamName->setText(windowTitle());
    // The box is tested first, so a form without one causes no patient lookup. If the lookup
    // fails, the box keeps what it held.
    if (txtPhoneNum && gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}

} // namespace cardio::results::echo

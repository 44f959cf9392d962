#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;
class QPushButton;

namespace cardio::results::echo2d {

// The saved 2-D echo results that only the result inquiry opens (form types "I", "J" and "K" at
// two sites): the shell's header without exam name or technologist list, the requesting
// physician beside the doctors, the patient's occupation and telephone; the result is read back
// through the saved-result search, and a save writes the result log and the exam row alone.
class EchoViewForm : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    // The frame of a form: its caption, exam record and report of the results folder (printed
    // under the given caption with the request number as its one parameter).
    static ResultFormProfile frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& reportCaption);
    // An exam row saved through its procedure with the mode, the key and the values in the
    // procedure's order, and read back through the saved-result search by the same columns: the
    // result date (with its time) only where the form takes it back.
    static RecordDeclaration examRow(const QString& table, const QString& procedure, const QList<RecordArgument>& values,
                                     bool readsResultDate = true);
    // The requesting physician's code box in the header, saved as RequestDocID.
    static Binding requesting();
    // The file and tape numbers and the requesting physician's code, rows of the header.
    static QList<Binding> studyRows();
    // A header row the form shows and never saves.
    static Binding shown(const QString& box, const QString& caption, bool readOnly = false);
    // The rows after the form's own: the patient's occupation and phone, shown; the blood
    // pressure, typed and kept in the exam's column BP beside the procedure's (the form declares
    // keptBeside), or only shown when read-only is asked; an idle fellow's box for a form without one.
    static QList<Binding> shownRows(const ResultFormProfile& profile, bool readOnly = false);

    // The requesting physician's name as a load shows it.
    EchoViewForm(const ResultFormProfile& profile, NameFormat requestingLoaded, QWidget* parent = nullptr);

    QLineEdit *txtRequestingID, *txtRequesting, *txtOccupation, *txtPhoneNum, *txtBP;
    QPushButton* cmdRequesting;

protected:
    void examLoaded(const ResultRecord& record) override;
    void loaded() override;

private:
    NameFormat m_requestingLoaded;
};

} // namespace cardio::results::echo2d

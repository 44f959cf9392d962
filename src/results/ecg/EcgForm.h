#pragma once
#include "results/ecg/EcgData.h"
#include "results/framework/ResultForm.h"

#include <QHash>

class QLineEdit;
class QTextEdit;

namespace cardio::results::ecg {

// An ECG result form: the framework's protocol with the exam row read and written through
// the shared instance of the form's ECG data class. A saved value that the form shows no
// box for goes out as its own request's stored value, or empty for a new result.
class EcgForm : public ResultForm {
    Q_OBJECT
public:
    EcgForm(const ResultFormProfile& profile, EcgData& data, QWidget* parent = nullptr);

    QLineEdit* txtResult(int index) const;
    QLineEdit *txtResultTime, *txtFileNum, *txtStudyNum, *txtResident;
    QTextEdit* txtInterpretation;

    // A field of the family: control, caption, member, page, kind.
    static Field field(const QString& control, const QString& caption, const QString& member, const QString& page,
                       ControlKind kind = ControlKind::Line);
    // The fields every ECG form carries, on the page given.
    static QList<Field> detailFields(const QString& page);

protected:
    // A box of the details page that the form's Part names beside the saved values.
    QLineEdit* addBox(const QString& name, const QString& caption, bool readOnly = false);
    // A box whose column of the ECG row the form's procedure list has no place for: it is
    // written beside the procedure in the same save and read back with the row.
    void storeBeside(QLineEdit* box, const QString& column);
    // Occupation and telephone number of the patient into the boxes of those names.
    void fillOccupation(QLineEdit* occupation, QLineEdit* phone);
    // "DR. " and first, middle and last name.
    static QString fullName(const DoctorRow& doctor);

    QString pickedDoctorName(const DoctorRow& doctor, bool reader) const override;
    bool searchExam(db::Connection& connection, const QString& request, ResultRecord& record) override;
    void saveExam(db::Connection& connection, const QString& request, ResultRecord& record) override;
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;
    // Copies the controls into the data class before its save.
    virtual void LoadNewValue_ECG(const ResultRecord& record);

    EcgData& m_data;

private:
    bool richInterpretation() const;
    bool m_found = false;
    QHash<QString, QString> m_stored;   // the values this form's search read for its request
    QList<QPair<QLineEdit*, QString>> m_besideProcedure;
    QHash<QString, QString> m_storedBeside;
};

} // namespace cardio::results::ecg

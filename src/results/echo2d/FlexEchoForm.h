#pragma once
#include "results/framework/ResultForm.h"

#include <optional>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace cardio::results::echo2d {

// The frame of the flex-grid 2-D echo forms: the user line, the patient, hospital and study
// header with the date performed, the pages switched by a button each, and the save that
// carries the date performed as the result log's last argument. The layout row fills the
// form on every opening, a new result's too. The technician box, where a layout shows it, is
// typed.
class FlexEchoForm : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    FlexEchoForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // The family's profile over a layout record, with the layout's report template and Enter.
    static ResultFormProfile frame(int version, const RecordDeclaration& layout);
    // The date performed in the header: saved in the layout row where it has the column, and
    // always as the result log's last argument.
    static const Binding& datePerformed();
    static inline const QString Screen1 = QStringLiteral("Screen 1");
    static inline const QString Screen2 = QStringLiteral("Screen 2");
    static inline const QString Screen3 = QStringLiteral("Screen 3");

    QLineEdit *txtUserID, *txtUserName;
    QDateTimeEdit* txtDatePerformed;
    QList<QPushButton*> cmdScreen;
    QPushButton* cmdPrintPDF = nullptr;
    // Shows page index (from 0); its button's text turns red, the others' black.
    void showScreen(int index);

protected:
    // A "PDF" button after the print command: the print with this template.
    void addPdfPrint(const QString& report);
    // A row of normal values kept apart from the layout row, read on every opening after it
    // into the bindings that hold its columns.
    void readNormals(const RecordDeclaration& row);
    void loaded() override;

private:
    void buildUserLine();
    void buildScreens();
    void loadSavedHeader();
    void loadNormals();

    std::optional<RecordDeclaration> m_normals;
};

} // namespace cardio::results::echo2d

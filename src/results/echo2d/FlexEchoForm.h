#pragma once
#include "results/echo2d/Echo2dLayout.h"
#include "results/framework/ResultForm.h"

#include <optional>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace cardio::results::echo2d {

// What a flex-grid echo layout declares: its profile over the frame and the fixed texts of its pages.
struct FlexEchoLayout {
    ResultFormProfile profile;
    QList<MeasureBlock> blocks;
    QList<FixedTexts> texts;
    // The technician box is the layout's own, typed and kept in the layout row as Technician.
    bool technicianBox = false;
};

// The frame of the flex-grid 2-D echo forms: the user line, the patient, hospital and study
// header with the date performed, the pages switched by a button each, and the save that
// carries the date performed as the result log's last argument. The layout row fills the
// form on every opening, a new result's too.
class FlexEchoForm : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    FlexEchoForm(const FlexEchoLayout& layout, QWidget* parent = nullptr);

    // The family's profile over a layout record, with its report template.
    static ResultFormProfile frame(const RecordDeclaration& layout, const QString& report);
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
    void examValues(ResultRecord& record) override;
    void examLoaded(const ResultRecord& record) override;

private:
    void buildUserLine();
    void buildScreens();
    void buildFixedTexts();
    void loadSavedHeader();
    void loadNormals();

    const FlexEchoLayout& m_layout;
    std::optional<RecordDeclaration> m_normals;
};

} // namespace cardio::results::echo2d

#pragma once
#include "results/maintenance/MaintenanceRecords.h"

#include <QDialog>
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace cardio::results::maintenance {

// A two-way chooser: two buttons, each opening one result window for the request the chooser
// was given, as a dispatcher opens it. The chooser stays open until the user closes it.
class TwoWayChooser : public QDialog {
    Q_OBJECT
    // Set by name when a dispatcher opens the chooser.
    Q_PROPERTY(bool ShowRecord READ ShowRecord WRITE setShowRecord)
    Q_PROPERTY(QString PatHospNum MEMBER m_hospNum)
    Q_PROPERTY(QString PatIdNum MEMBER m_idNum)
    Q_PROPERTY(QString PatRequestNum MEMBER m_requestNum)
    // The result windows the two buttons open, by name, in the buttons' order.
    Q_PROPERTY(QStringList TargetForms READ targetForms)
    // Set by the result list's report button: a button shows the report of the saved result as
    // the chosen form prints it, instead of opening the form.
    Q_PROPERTY(bool ShowsReport MEMBER m_showsReport)
public:
    void setShowRecord(bool value) { m_showRecord = value; }
    bool ShowRecord() const { return m_showRecord; }
    void setPatHospNum(const QString& value) { m_hospNum = value; }
    void setPatIdNum(const QString& value) { m_idNum = value; }
    void setPatRequestNum(const QString& value) { m_requestNum = value; }
    virtual QStringList targetForms() const = 0;

protected:
    explicit TwoWayChooser(QWidget* parent) : QDialog(parent) {}
    // Opens a result window with the chooser's identifiers and the given ShowRecord.
    void openTarget(const QString& form, bool showRecord);
    // Buttons beside their pictures; Enter on a text control moves on, on a button presses it.
    void layOut(QPushButton* first, QPushButton* second);
    QString requestNum() const { return m_requestNum; }
    QString hospNum() const { return m_hospNum; }
    QString idNum() const { return m_idNum; }
    // ShowRecord as copied when the chooser was first shown.
    bool loadedShowRecord() const { return m_loadedShowRecord.value_or(m_showRecord); }
    void showEvent(QShowEvent* event) override;

private:
    std::optional<bool> m_loadedShowRecord;
    bool m_showRecord = false;
    bool m_showsReport = false;
    QString m_hospNum;
    QString m_idNum;
    QString m_requestNum;
};

// A chooser of one site that records the choice for the request before the form opens.
class RecordingChooser : public TwoWayChooser {
    Q_OBJECT
protected:
    struct Choice {
        const char* code;        // the two-letter choice code
        QString form;
    };
    RecordingChooser(QWidget* parent, ChoiceTable table, std::array<Choice, 2> choices)
        : TwoWayChooser(parent), m_table(table), m_choices(std::move(choices)) {}
    // Records the choice of button 0 or 1, then opens its form.
    void choose(int button);
    QStringList targetForms() const override { return {m_choices[0].form, m_choices[1].form}; }

private:
    bool Save_FormType();
    ChoiceTable m_table;
    std::array<Choice, 2> m_choices;
    QString m_choiceCode;
};

// Registers the four choosers with the result-form factory.
void registerChooserWindows();

} // namespace cardio::results::maintenance

namespace cardio::results {

// Lower-limb venous or arterial Doppler; the site picks the pair of forms.
class frmCombined : public maintenance::TwoWayChooser {
    Q_OBJECT
public:
    explicit frmCombined(QWidget* parent = nullptr);
    QStringList targetForms() const override;
    QPushButton* btnVenous;
    QPushButton* btnArterial;
};

// The six pairs of one site family: the opener sets the captions, the caption picks the pair.
class frmTavoroSelection : public maintenance::TwoWayChooser {
    Q_OBJECT
public:
    explicit frmTavoroSelection(QWidget* parent = nullptr);
    // The form a button opens, by the window caption and the button's caption.
    static QString targetOf(const QString& windowCaption, const QString& buttonCaption);
    // The opener's captions: button 0, button 1, window caption.
    void setSelection(const QStringList& captions);
    void cmdsel_Click(int index);
    QStringList targetForms() const override;

    std::array<QPushButton*, 2> cmdsel;
    QLineEdit* txtReqNum;
    QLineEdit* txtHospNum;
    QLineEdit* txtName;
    QLineEdit* txtBdate;
    QLineEdit* txtAge;
    QLineEdit* txtSex;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    bool m_loaded = false;
};

// Adult or pediatric echocardiography.
class frmCombined_VOKT : public maintenance::RecordingChooser {
    Q_OBJECT
public:
    explicit frmCombined_VOKT(QWidget* parent = nullptr);
    QPushButton* btnAdult;
    QPushButton* btnPedia;
};

// Upper- or lower-limb venous duplex.
class frmVenousCombine_VOKT : public maintenance::RecordingChooser {
    Q_OBJECT
public:
    explicit frmVenousCombine_VOKT(QWidget* parent = nullptr);
    QPushButton* btnUpper;
    QPushButton* btnLower;
};

} // namespace cardio::results

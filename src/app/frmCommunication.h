#pragma once
#include <QDialog>

class QEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The nurse requests waiting for the department ("Communication File"): take a request into
// request entry, print a request form, or revoke a request with a reason and a supervisor's
// confirmation.
class frmCommunication : public QDialog {
    Q_OBJECT
public:
    static frmCommunication& instance();

    // Loads the list and shows it beside the main window; closes when nothing is waiting.
    void open() override;

    // Paints the rows whose request form was printed.
    void ChangeColorPrintedStatus();

    QTableWidget* mfgrdPatient;
    QPushButton* cmdChoose;
    QPushButton* cmdPrint;
    QPushButton* cmdRevoke;
    QPushButton* cmdCancel;
    QWidget* ReasonForCancellation;
    QLineEdit* IDnumAndExam;
    QLineEdit* cancelreason;

    // Set by a click on the grid; cleared by Close and by a No to the revoke question.
    bool selected() const { return m_selected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmCommunication();
    // False when no request is waiting (the list has then closed).
    bool Form_Load();
    void process();
    void print();
    void revoke();
    // Inside a transaction: raises unless the server holds the row's nurse request for the
    // patient the row shows.
    void requireRowPatient(int row) const;

    bool m_selected = false;
};

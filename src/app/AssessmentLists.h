#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// Paid assessments whose requests wait for their results; "&Process" takes one up.
class frmPaidPatients : public QDialog {
    Q_OBJECT
public:
    explicit frmPaidPatients(QWidget* parent = nullptr);
    // Loads the list and shows the window; closes at once when nothing is waiting.
    void open() override;

    QTableWidget* mfgrdPatient;
    QPushButton* cmdChoose;
    QPushButton* cmdCancel;

private:
    void process();
};

// Assessments not yet paid.
class frmUnpaid : public QDialog {
    Q_OBJECT
public:
    explicit frmUnpaid(QWidget* parent = nullptr);
    void open() override;

    QTableWidget* mfgrdPatient;
    QPushButton* cmdCancel;
};

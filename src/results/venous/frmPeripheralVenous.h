#pragma once
#include "results/framework/ResultData.h"
#include "results/framework/ResultSave.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QTabWidget;

namespace cardio::results {

// The venous page of the peripheral arterial and venous duplex result: both legs' venous
// findings, remarks and interpretation, written on the request's venous duplex row with the
// result log (and, for a new result, the statuses) from the values its opener hands it.
// Every showing and every save starts from the request's saved venous row, so a save writes
// what the page holds and never an empty page over a saved row.
class frmPeripheralVenous : public QDialog {
    Q_OBJECT
public:
    explicit frmPeripheralVenous(QWidget* parent = nullptr);

    // The opener's values.
    QString RequestNum, MedHistory, FileNum, TapeNum, FormType, IDNum, ExamCode, PatientType, RequestingID, DoctorID, TransDate,
        ResultDate, ReaderID, NurseRequestNum, Reason, HospNum;
    bool ShowRecord = false;
    // The result's rows as the opener read them; once saved, as this page left them.
    data::StoredResult AsRead;
    // The page's saves, each written once; the opener keeps them between its pages.
    ResultSaveOnce Once;

    // Saves the page (loaded first when it was never shown); true when committed.
    bool Save_Heart();
    // Saves, then shows the venous duplex report of the request.
    void cmdPrint_Click();
    // The venous duplex report of the request.
    void printReport() const;

    QTabWidget* SSTab1;
    QPushButton *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    bool m_loaded = false;
};

} // namespace cardio::results

#pragma once
#include "platform/database/SaveOnce.h"

#include <QDialog>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;

// The cash credit memo of a paid assessment: its items with their credit-memo state; the
// ticked items are saved, once a supervisor confirms, as one advice under a new number and
// its slip is shown. A pending credit memo's slip can be shown again.
class frmCashCM : public QDialog {
    Q_OBJECT
public:
    explicit frmCashCM(QWidget* parent = nullptr);

    // Reads the assessment handed over by the list and lists its items.
    void Load_CreditMemoItems();
    // A click on an item row: ticks or unticks it, or offers the reprint of its memo.
    void itemClicked(int row);
    void SavePrint();
    void ReprintCM();

    QLabel *lblPatient0, *lblPatient1;
    QPushButton *lblExit0, *lblExit1;
    QTableWidget* zivFlexCashCM;
    QMenu* mnuReprint;
    QAction* mnuReprintCM;

private:
    QString cell(int row, int col) const;
    void paintRows();
    // A slip that cannot be shown is told with `notShown`, where one is given.
    void showSlip(const QString& memoNumber, const QString& notShown = {});

    cardio::db::SaveOnce<QString> m_saveOnce;   // the memo's save; the window is made for each opening
};

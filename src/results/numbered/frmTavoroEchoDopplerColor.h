#pragma once
#include "results/numbered/NumberedForm.h"

class QLabel;

namespace cardio::results::numbered {

// The second site's echocardiography with colour Doppler: the reader's default normal-value
// template fills the descriptions, normal values and valve names when the reader is looked
// up, and the PAT column is hidden while a result box reads "PA PRESSURE".
class frmTavoroEchoDopplerColor : public NumberedForm {
    Q_OBJECT
public:
    explicit frmTavoroEchoDopplerColor(const NumberedDeclaration& declaration, QWidget* parent = nullptr);
    static const NumberedDeclaration& declaration();

    // Applies the reader's default template to the result boxes; false when there is none.
    bool applyDefaultTemplate(const QString& readerId);
    bool patColumnShown() const;

protected:
    void readerLookedUp() override;

private:
    void showPatColumn();
    QLabel* m_patHeading = nullptr;
};

} // namespace cardio::results::numbered

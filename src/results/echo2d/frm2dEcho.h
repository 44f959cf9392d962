#pragma once
#include "results/framework/ResultForm.h"

class QComboBox;
class QLineEdit;

namespace cardio::results::echo2d {

// The 2-D echo record: the report's 61 values, one column each, written through its
// procedure alike on the first and every later save, searched back by the trimmed request.
struct cls2DEcho {
    static const RecordDeclaration& declaration();
};

} // namespace cardio::results::echo2d

namespace cardio::results {

// The 2-D echocardiogram report: M-mode results with their adult or pediatric normal values
// from the protocol row, the Doppler boxes and grid, the studies and findings, kept in the
// 2-D echo record. The RA row and the Doppler page are shown for one reader only.
class frm2dEcho : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2dEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The sixteen normal-value boxes, in the order of the protocol's columns.
    static const QStringList& normalBoxes();

    QComboBox* cmbType;
    // The patient-type choice: the normal values of the chosen age group and, for a report
    // never saved, its default findings.
    void cmbType_Click();
    // The normal values of the patient type shown, from the protocol row of the form code.
    void LoadProtocolNormals(const QString& formCode);
    // The RA row and the Doppler page, shown only while the reader is "W27".
    void ApplyReaderLayout();

protected:
    void loaded() override;

private:
    QList<QLineEdit*> m_normals;   // in the order of normalBoxes()
    QList<QWidget*> m_raRow;
};

} // namespace cardio::results

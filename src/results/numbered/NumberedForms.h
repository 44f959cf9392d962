#pragma once
#include "results/numbered/NumberedForm.h"

namespace cardio::results::numbered {

// The declarations of every numbered-results form, by site.
const QList<NumberedDeclaration>& blvForms();
const QList<NumberedDeclaration>& zepkoForms();
// The second site's transcranial Doppler and treadmill forms.
const QList<NumberedDeclaration>& zepkoStudyForms();
// The sites' echocardiography forms.
const QList<NumberedDeclaration>& siteEchoForms();
// The second site's echocardiography with colour Doppler.
const QList<NumberedDeclaration>& zepkoEchoForms();
// Every site's forms.
QList<const QList<NumberedDeclaration>*> numberedSites();

// A site's form before its tables and check boxes.
NumberedDeclaration declareForm(Site site, const char* name, const char* caption, const char* report, const char* reportCaption,
                                const char* keyLetter = "");
// One line of check boxes of a frame.
CheckGroup checkLine(const QString& page, const QString& frame, const QStringList& captions);

// Registers every numbered-results window with the result-form factory by its name.
void registerNumberedForms();

} // namespace cardio::results::numbered

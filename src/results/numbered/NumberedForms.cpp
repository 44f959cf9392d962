/*
 * Gathers the sites' lists of form declarations and registers a window for each entry, then adds
 * the treadmill window and the grid echo forms, which register on their own. declareForm and
 * checkLine are the helpers with which declarations are put together; tables, checks and
 * placements are filled in afterwards.
 */
#include "results/numbered/NumberedForms.h"
#include "records/ResultForms.h"
#include "results/numbered/GridEchoForms.h"
#include "results/numbered/frmTREADMILLSTRESSTEST_QRN.h"
#include "results/numbered/frmTavoroEchoDopplerColor.h"

namespace cardio::results::numbered {

const QList<NumberedDeclaration>& zepkoEchoForms()
{
    static const QList<NumberedDeclaration> forms{frmTavoroEchoDopplerColor::declaration()};
    return forms;
}

QList<const QList<NumberedDeclaration>*> numberedSites()
{
    return {&blvForms(), &zepkoForms(), &zepkoStudyForms(), &siteEchoForms(), &zepkoEchoForms()};
}

void registerNumberedForms()
{
    // The loop variable must stay a reference, because registerForm keeps it; a copy would be gone
    // after its turn.
    for (const QList<NumberedDeclaration>* site : numberedSites())
        for (const NumberedDeclaration& form : *site)
            registerForm(form);
    ResultForms::addWindow<frmTREADMILLSTRESSTEST_QRN>(QStringLiteral("frmTREADMILLSTRESSTEST_QRN"));
    registerGridEchoForms();
}

NumberedDeclaration declareForm(Site site, const char* name, const char* caption, const char* report, const char* reportCaption,
                                const char* keyLetter)
{
    NumberedDeclaration d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromLatin1(caption);
    d.site = site;
    d.keyLetter = QString::fromLatin1(keyLetter);
    d.reportFile = QString::fromLatin1(report);
    d.reportCaption = QString::fromLatin1(reportCaption);
    return d;
}

CheckGroup checkLine(const QString& page, const QString& frame, const QStringList& captions)
{
    return {page, frame, captions, int(captions.size())};
}

} // namespace cardio::results::numbered

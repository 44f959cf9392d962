/*
 * Builds the record declarations of five vascular exams from compact lists of column names. One
 * helper expands each list into the columns to read and, in the same pass, the arguments to send,
 * so the two cannot drift apart. Each function builds its record on the first call and afterwards
 * returns a reference to that same static object, which callers share.
 */
#include "results/carotid/VascularRecords.h"

namespace cardio::results::carotid {

namespace {

// A column, or a run of numbered columns (name1 .. nameN) when last is not 0.
struct Run {
    const char* name;
    // Both numbers stay 0 for a single column, so {"Tech"} needs its name alone, while
    // {"Systolic", 1, 8} stands for Systolic1 to Systolic8.
    int first = 0;
    int last = 0;
};

// The record of an exam whose values are all texts: the request number first, then every
// value as held, in column order.
RecordDeclaration textRecord(const char* table, const char* procedure, std::initializer_list<Run> runs)
{
    RecordDeclaration record;
    record.table = QString::fromLatin1(table);
    record.procedure = QString::fromLatin1(procedure);
    for (const Run& run : runs) {
        const QString name = QString::fromLatin1(run.name);
        const QList<RecordColumn> columns = run.last == 0 ? QList<RecordColumn>{{name}} : cellColumns(name, run.first, run.last);
        for (const RecordColumn& column : columns) {
            // Column and argument are added as a pair, so the order of the runs is also the order
            // of the procedure's parameters; moving or inserting a run shifts every argument after
            // it.
            record.columns << column;
            record.arguments << RecordArgument::value(column.name);
        }
    }
    return record;
}

} // namespace

const RecordDeclaration& mesentericRecord()
{
    static const RecordDeclaration record = [] {
        RecordDeclaration d = textRecord("Cardio..tbHrt_ExamMesenteric", "Cardio..sp_HrtExamMesenteric",
            {{"RequestNum"}, {"FileNum"}, {"Systolic", 1, 8}, {"SiteMonitored"}, {"Site", 1, 15}, {"Fasting", 1, 27}, {"CeliacAxis", 1, 3}, {"Tech"}, {"TapeNumber"}, {"Celiac"}, {"SMA"}, {"IMA"}, {"ReferedBy"}, {"Comments"}, {"Abdominal"}, {"WithDeepINSP"}, {"After"}});
        // This is the one record of the five that sets the flag, which is why it is built in a
        // lambda around textRecord.
        d.missEmptiesKey = true;
        return d;
    }();
    return record;
}

const RecordDeclaration& dialysisRecord()
{
    // "Mean" appears twice on purpose: the single column Mean, then the run Mean1 to Mean10, which
    // are separate columns.
    static const RecordDeclaration record = textRecord("Cardio..tbHrt_ExamDialysisAccessGraft", "Cardio..sp_HrtExamDialysisAccessGraft",
        {{"RequestNum"}, {"FileNum"}, {"ReferredBy"}, {"DateCreated"}, {"DateFirstDialysis"}, {"DateLastDialysis"}, {"Graft", 1, 4}, {"Location", 1, 5}, {"Highest"}, {"Lowest"}, {"Mean"}, {"InFlowArtery"}, {"OutFlowArtery"}, {"Systolic", 1, 10}, {"Diastolic", 1, 10}, {"Mean", 1, 10}, {"Volume", 1, 3}, {"Tech", 1, 3}, {"Tape", 1, 3}, {"Comments"}});
    return record;
}

const RecordDeclaration& thoracicRecord()
{
    // The sides are mirrored: symptoms come before Doppler on the right, but Doppler before
    // symptoms on the left.
    static const RecordDeclaration record = textRecord("Cardio..tbHrt_ExamThoraCicOutlet", "Cardio..sp_HrtExamThoracicOutlet",
        {{"RequestNum"}, {"FileNum"}, {"TapeNum"}, {"Referring"}, {"ReasonForExam"}, {"ResultDate"}, {"PIN"}, {"RightSymp", 1, 11}, {"RightDoppler", 1, 11}, {"LeftDoppler", 1, 11}, {"LeftSymp", 1, 11}, {"Comments"}});
    return record;
}

const RecordDeclaration& preOperativeRecord()
{
    // A run is sent whole before the next one starts: ArtDiameter1 to ArtDiameter3, then PSV1 to
    // PSV3, not the three values of one row together.
    static const RecordDeclaration record = textRecord("Cardio..tbHrt_ExamPreOperative", "Cardio..sp_HrtExamPreOperative",
        {{"RequestNum"}, {"FileNum"}, {"TapeNum"}, {"ResultDate"}, {"ReferringPhysician"}, {"ReasonForExam"}, {"PIN"}, {"ArterialRight"}, {"ArterialLeft"}, {"BrachialRight"}, {"BrachialLeft"}, {"ArtDiameter", 1, 3}, {"PSV", 1, 3}, {"RemarksArterial", 1, 3}, {"VenDiameter", 1, 7}, {"VenRemarks", 1, 7}, {"VenousRight"}, {"VenousLeft"}, {"Comments"}, {"Conclusion"}});
    return record;
}

const RecordDeclaration& portalDuplexRecord()
{
    // Ascities1 is named singly because Hepatomegaly and Splenomegaly stand between it and
    // Ascities2 to Ascities7. SMV is both a column of its own and the prefix of SMV1 to SMV3.
    static const RecordDeclaration record = textRecord("Cardio..tbHrt_ExamPortalDuplex", "Cardio..sp_HrtExamPortalDuplex",
        {{"RequestNum"}, {"FileNum"}, {"TapeNum"}, {"ResultDate"}, {"ReferringPhysician"}, {"ReasonForExam"}, {"PIN"}, {"HepaticVein"}, {"HepVein", 1, 7}, {"Ascities"}, {"Ascities1"}, {"Hepatomegaly"}, {"Splenomegaly"}, {"Ascities", 2, 7}, {"RightRenalVein"}, {"RightRenal", 1, 3}, {"MainPortalVein"}, {"MainPortal", 1, 3}, {"RightPortalVein"}, {"RightPortal", 1, 3}, {"LeftPortalVein"}, {"LeftPortal", 1, 3}, {"SMV"}, {"SMV", 1, 3}, {"SplenicVein"}, {"Splenic", 1, 3}, {"LeftRenalVein"}, {"LeftRenal", 1, 3}, {"TechPor"}, {"TechHep"}, {"TapePor"}, {"TapeHep"}, {"Comments"}, {"Conclusion"}});
    return record;
}

} // namespace cardio::results::carotid

#pragma once
#include "results/framework/ResultRecord.h"

namespace cardio::results::carotid {

// The exam records of further vascular exams that no form opens yet: every value a text,
// searched by request number and written through the exam's procedure in column order.

// The mesenteric duplex exam.
const RecordDeclaration& mesentericRecord();
// The dialysis access graft duplex exam.
const RecordDeclaration& dialysisRecord();
// The thoracic outlet exam.
const RecordDeclaration& thoracicRecord();
// The pre-operative arterial and venous mapping exam.
const RecordDeclaration& preOperativeRecord();
// The portal and hepatic venous duplex exam.
const RecordDeclaration& portalDuplexRecord();

} // namespace cardio::results::carotid

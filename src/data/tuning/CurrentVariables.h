#pragma once
// The tuning asset of the running game, for the few data components that look
// something up in the databases during play.

class Variables;

// Main's Variables; null (with the singleton's error log) when no Main runs.
Variables* CurrentVariables();

#pragma once
// Editor test overrides; they have no effect on play.

class TestVariables {};

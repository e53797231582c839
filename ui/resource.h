// Resource identifiers of the calculator dialog and its icons, shared by the
// resource script and the code. The numbers are part of the program's
// outside interface (test drivers and accessibility tools find the controls
// by them), so they never change.
#pragma once

// Dialog template.
#define IDD_CALCULATOR 101

// Icon groups. The first is the program's icon; the badge is the one the
// dialog shows; the finish flag is offered to shell shortcuts.
#define IDI_PROGRAM 102
#define IDI_BADGE 104
#define IDI_FINISH_FLAG 105

// Controls, numbered as in the dialog template.
#define IDC_BADGE 102
#define IDC_ABOUT 1000
#define IDC_CLOSE 1001
#define IDC_DISTANCE 1002
#define IDC_DISTANCE_LABEL 1003
#define IDC_DISTANCE_MILES 1004
#define IDC_DISTANCE_KM 1005
#define IDC_HOURS 1006
#define IDC_HOURS_LABEL 1007
#define IDC_MINUTES 1008
#define IDC_MINUTES_LABEL 1009
#define IDC_SECONDS 1010
#define IDC_SECONDS_LABEL 1011
#define IDC_CALCULATE 1012
#define IDC_RESULT_TAVO 1013
#define IDC_TARGET 1014
#define IDC_TARGET_LABEL 1015
#define IDC_TARGET_MILES 1016
#define IDC_TARGET_KM 1017
#define IDC_TARGET_TIME 1018
#define IDC_EQUIVALENTS 1019
#define IDC_TRAINING 1020
#define IDC_GROUP 1021
#define IDC_PACE_MILE 1022
#define IDC_PACE_KM 1023

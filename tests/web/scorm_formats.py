# SPDX-License-Identifier: MIT
"""The formats and vocabularies of the SCORM 1.2 and 2004 data models as Moodle's SCORM player checks every value a
page sets (its data-model scripts), with the limits the page keeps to: no decimal of more than two places, a score
from 0 to 100, and in 1.2 an interaction identifier of letters, digits and underscores."""
import re

DECIMAL = r'-?[0-9]{1,3}(\.[0-9]{1,2})?'
TIMESPAN_12 = r'[0-9]{2,4}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,2})?'
TIME_12 = r'[0-2][0-9]:[0-5][0-9]:[0-5][0-9](\.[0-9]{1,2})?'
TIMESPAN_2004 = (r'P(\d+Y)?(\d+M)?(\d+D)?(T(((\d+H)(\d+M)?(\d+(\.\d{1,2})?S)?)|((\d+M)(\d+(\.\d{1,2})?S)?)|'
                 r'((\d+(\.\d{1,2})?S))))?')
TIME_2004 = (r'(19[7-9][0-9]|20[0-2][0-9]|203[0-8])(-(0[1-9]|1[0-2])(-(0[1-9]|[12][0-9]|3[01])(T([01][0-9]|2[0-3])'
             r'(:[0-5][0-9](:[0-5][0-9](\.[0-9]{1,2}(Z|[+-]([01][0-9]|2[0-3])(:[0-5][0-9])?)?)?)?)?)?)?)?')
LANG_STRING_250 = r'(\{lang=([a-zA-Z]{2,3}|i|x)(-[a-zA-Z0-9-]{2,8})?\})?([^{].{0,250})?'
INTERACTION = r'cmi\.interactions\.[0-9]+\.'

# Each element (a regular expression) with the format of its value and, for a number, its range.
FORMATS = {
    '1.2': [
        (r'cmi\.core\.lesson_status', r'passed|completed|failed|incomplete|browsed', None),
        (r'cmi\.core\.score\.(raw|min|max)', DECIMAL, (0, 100)),
        (r'cmi\.core\.session_time', TIMESPAN_12, None),
        (INTERACTION + 'id', r'[A-Za-z0-9_]{1,255}', None),
        (INTERACTION + 'type', r'true-false|choice|fill-in|matching|performance|sequencing|likert|numeric', None),
        (INTERACTION + 'student_response', r'.{0,255}', None),
        (INTERACTION + 'result', r'correct|wrong|unanticipated|neutral|[0-9]{0,3}(\.[0-9]{1,2})?', None),
        (INTERACTION + 'latency', TIMESPAN_12, None),
        (INTERACTION + 'time', TIME_12, None),
    ],
    '2004': [
        (r'cmi\.completion_status', r'completed|incomplete|not attempted|unknown', None),
        (r'cmi\.success_status', r'passed|failed|unknown', None),
        (r'cmi\.score\.scaled', DECIMAL, (-1, 1)),
        (r'cmi\.score\.(raw|min|max)', DECIMAL, (0, 100)),
        (r'cmi\.session_time', TIMESPAN_2004, None),
        (INTERACTION + 'id', r'(?!urn:)\S{1,4000}|urn:[A-Za-z0-9-]{1,31}:\S{1,4000}', None),
        (INTERACTION + 'type',
         r'true-false|choice|(long-)?fill-in|matching|performance|sequencing|likert|numeric|other', None),
        (INTERACTION + 'description', LANG_STRING_250, None),
        (INTERACTION + 'result', r'correct|incorrect|unanticipated|neutral|-?[0-9]{1,4}(\.[0-9]{1,18})?', None),
        (INTERACTION + 'latency', TIMESPAN_2004, None),
        (INTERACTION + 'timestamp', TIME_2004, None),
    ],
}


def fill_in_response_fault(value):
    """What Moodle's 2004 player finds wrong with a fill-in response, or None: up to ten items split by [,], each a
    localised string of 250."""
    items = value.split('[,]')
    if len(items) > 10:
        return 'more than ten items'
    bad = [item for item in items if not re.fullmatch(LANG_STRING_250, item)]
    return 'items %r' % bad if bad else None


def fault(version, element, value):
    """What is wrong with the value for the element, or None."""
    if version == '2004' and re.fullmatch(INTERACTION + 'learner_response', element):
        return fill_in_response_fault(value)
    for pattern, form, bounds in FORMATS[version]:
        if not re.fullmatch(pattern, element):
            continue
        if not isinstance(value, str) or not re.fullmatch(form, value):
            return 'not of the format %s' % form
        if bounds and not bounds[0] <= float(value) <= bounds[1]:
            return 'out of the range %s..%s' % bounds
        return None
    return 'an element the page has no business setting'

# SPDX-License-Identifier: MIT
"""Writes the teacher's page's starting texts as a script, since a page opened from the disk can fetch none:
teacher_samples.py OUTPUT TEMPLATE EXAMPLE..."""
import json
import os
import sys

output, template, *examples = sys.argv[1:]


def text(path):
    with open(path, encoding='utf-8-sig') as f:
        return f.read()


samples = {'template': text(template),
           'examples': [{'name': os.path.basename(path), 'text': text(path)} for path in examples]}
with open(output, 'w', encoding='utf-8') as f:
    f.write('// Made by teacher_samples.py.\nconst teacherSamples = ' + json.dumps(samples, ensure_ascii=False) + ';\n')

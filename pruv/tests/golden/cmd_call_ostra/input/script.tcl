call_ostra {a b;$x[exec touch pwned].fc2}
call_ostra {>out.fc2}
call_ostra plain.fc2
call_ostra
to_gui ready

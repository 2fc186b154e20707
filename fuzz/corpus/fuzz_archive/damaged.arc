#2004-03-07 21:05:09#,"K0CALL"
garbage

#not a date#,A , B ,C,D
#2004-03-07 21:05:09#,"K0CALL","N0CALL","open quote
#2004